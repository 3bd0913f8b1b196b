/*
 * Opens the campaign scene as a fresh start of the app and records the level manager's events as
 * words in one string, so that a test can compare their order at a glance. Saved preferences
 * outlive the restart, which is how OpenAt chooses a level.
 */
#pragma once

#include <string>

#include "battle/BattleTypes.h"
#include "battle/fighter/Health.h"
#include "battle/level/LevelManager.h"
#include "engine/assets/Scenes.h"
#include "progression/ProgressionTypes.h"
#include "progression/TutorialState.h"
#include "recognition/RecognitionTypes.h"
#include "support/EngineTest.h"

namespace vantor {

/// The scene `Campaign` of tests/assets: two short worlds and no front end. The level manager's events go into a trace.
class CampaignFixture : public EngineTest {
protected:
    CampaignFixture() {
        RegisterRecognitionTypes(types);
        RegisterProgressionTypes(types);
        RegisterBattleTypes(types);
        TutorialState::MarkComplete();
    }

    /// Starts the app anew on whatever has been saved.
    void Open(const std::string& scene = "Campaign") {
        RestartApp();
        Scenes::Current().LoadNow(scene);
        // The restart brings a new manager, so the handle and the subscriptions are renewed, and
        // before the first frame so that its events are caught.
        levels = LevelManager::Instance();
        levels->OnLevelStarted.Subscribe(this, [this](auto) { trace += "started "; });
        levels->OnWaveStarted.Subscribe(this, [this](int wave, int) { trace += "wave" + std::to_string(wave) + " "; });
        levels->OnEnemyKilled.Subscribe(this, [this] { trace += "kill "; });
        levels->OnPlayerDied.Subscribe(this, [this] { trace += "died "; });
        levels->OnLevelComplete.Subscribe(this, [this](auto) { trace += "complete "; });
        RunFrames(1);
    }

    void OpenAt(int world, int level) {
        Prefs().SetInt(LevelManager::PREF_WORLD, world);
        Prefs().SetInt(LevelManager::PREF_LEVEL, level);
        Open();
    }

    // The countdown shows the fighters, still frozen; the second call lets them move.
    void BeginFight() {
        levels->BeginCountdown();
        levels->ActivateCombatants();
    }

    static void Kill(Handle<Health> fighter) { fighter->TakeDamage(fighter->MaxHealth()); }
    // Empties the trace, so the next check sees only what happened since.
    std::string TakeTrace() { return std::exchange(trace, {}); }

    Handle<LevelManager> levels;
    std::string trace;
};

}  // namespace vantor
