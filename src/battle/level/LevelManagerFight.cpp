/*
 * Follows a pre-spawned level from the moment it is shown until it is won or lost.
 * `BeginCountdown` starts a watcher routine that waits for the live list to empty, then for the KO
 * screen, and then brings the next wave or reports completion. Deaths arrive as events: an enemy's
 * shortens the list the watcher looks at, while the player's stops the watcher, and `RevivePlayer`
 * starts a new one. In the training room the dead are revived after a delay instead.
 */
#include "battle/fighter/Health.h"
#include "battle/level/LevelManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "progression/TutorialState.h"

namespace vantor {
namespace {

constexpr float LONGEST_KO_WAIT = 5;    // game seconds
constexpr float AUTO_REVIVE_DELAY = 2;  // game seconds

}  // namespace

void LevelManager::BeginCountdown() {
    const LevelDefinition* level = CurrentLevel();
    if (!level && !CurrentPractice()) return;

    _stage.Show();
    _stage.ApplyEnemyBounds(BoundsSource());
    if (!CurrentPractice()) {
        // `level` is not null here: without practice, the check at the top has let only an
        // existing level through.
        Restart(_watchRoutine, level->Mode == SpawnMode::Waves ? RunWaves(level) : WatchAllAtOnce(level));
    }
    // In practice this still passes the campaign's level, or null if there is none.
    OnLevelStarted.Raise(level);
}

void LevelManager::ActivateCombatants() {
    _combatantsActivated = true;
    _stage.SetFighting(Stage::Side::Player, true);
    if (!TutorialState::IsTutorialActive()) ActivateEnemyCombatants();
    Log::Info("[LevelManager] Combatants activated — {} total.", _stage.ActivatorCount());
}

void LevelManager::ActivatePlayerOnly() {
    _combatantsActivated = true;
    _stage.SetFighting(Stage::Side::Player, true);
    Log::Info("[LevelManager] ActivatePlayerOnly — enemy stays frozen for tutorial.");
}

void LevelManager::ActivateEnemyCombatants() {
    _stage.SetFighting(Stage::Side::Enemies, true);
}

void LevelManager::RevivePlayer() {
    if (!PlayerHealth()) return;
    _combatantsActivated = false;
    _stage.SetFighting(Stage::Side::Player, false);
    _stage.SetFighting(Stage::Side::Enemies, false);
    _stage.RevivePlayer(_reviveStateName);
    if (const LevelDefinition* level = CurrentLevel()) {
        const bool inWaves = level->Mode == SpawnMode::Waves;
        // The player's death stopped the old watcher. The current wave is resumed, not spawned
        // again, so enemies already beaten stay beaten.
        Restart(_watchRoutine, inWaves ? ResumeWaves(level, _currentWaveIndex) : WatchAllAtOnce(level));
    }
    Log::Info("[LevelManager] Player revived — combatants frozen until FIGHT!");
}

void LevelManager::HandleEnemyDied(Handle<Health> health) {
    // Done before the event below, so its listeners already see the live list without this enemy.
    _stage.RetireEnemy(*health);
    if (_isTrainingRoom) {
        Start(AutoReviveEnemy(health));
        return;
    }
    // Set before the event, so that a listener which calls `NotifyKOScreenComplete` at once is not
    // overruled.
    _koScreenPending = true;
    OnEnemyKilled.Raise();
}

void LevelManager::HandlePlayerDied() {
    if (_isTrainingRoom) {
        Start(AutoRevivePlayer());
        return;
    }
    // Stopping the watcher here is why none of its waits has to ask whether the player is still alive.
    _watchRoutine.Stop();
    _spawnRoutine.Stop();
    OnPlayerDied.Raise();
}

void LevelManager::HandleLevelComplete(const LevelDefinition* level) {
    OnLevelComplete.Raise(level);
}

Wait LevelManager::EnemiesDefeated() const {
    return Until([this] { return _stage.LiveEnemies().empty(); });
}

Routine LevelManager::WatchAllAtOnce(const LevelDefinition* level) {
    co_await EnemiesDefeated();
    co_await WaitForKOScreen();
    HandleLevelComplete(level);
}

// Starting at `waveCount` skips the loop and goes straight to completion, which `ResumeWaves`
// relies on after the last wave.
Routine LevelManager::RunWaves(const LevelDefinition* level, int firstWave) {
    const int waveCount = static_cast<int>(level->Waves.size());
    for (int wave = firstWave; wave < waveCount; ++wave) {
        _currentWaveIndex = wave;
        OnWaveStarted.Raise(wave, waveCount);
        if (wave > 0) {  // the first was pre-spawned
            for (const EnemySpawnEntry& entry : level->Waves[wave].Enemies) SpawnEnemy(entry);
        }
        co_await FinishWave(level, wave);
    }
    HandleLevelComplete(level);
}

Routine LevelManager::ResumeWaves(const LevelDefinition* level, int resumeFromWave) {
    // Waits out the wave that was interrupted. With three waves and a death in wave 1, the loop
    // then goes on from wave 2.
    co_await FinishWave(level, resumeFromWave);
    co_await RunWaves(level, resumeFromWave + 1);
}

Routine LevelManager::FinishWave(const LevelDefinition* level, int wave) {
    co_await EnemiesDefeated();
    co_await WaitForKOScreen();
    // Only a wave with a successor is followed by the pause: of three waves, 0 and 1 but not 2.
    if (wave + 1 < std::ssize(level->Waves)) co_await Seconds(level->WaveDelay);
}

Routine LevelManager::WaitForKOScreen() {
    const float deadline = Time::Now() + LONGEST_KO_WAIT;
    co_await Until([this, deadline] { return !_koScreenPending || Time::Now() >= deadline; });
    // After a timeout the flag is still set, and would hold up the next wait as well.
    _koScreenPending = false;
}

Routine LevelManager::AutoReviveEnemy(Handle<Health> health) {
    co_await Seconds(AUTO_REVIVE_DELAY);
    // The enemy may have been destroyed during the delay, so the handle is asked again.
    if (!health) co_return;
    _stage.ReviveEnemy(*health);
    Stage::ApplyEnemyBounds(health->Object(), _trainingRoomLevel);
    Log::Info("[LevelManager] Training Room: enemy auto-revived.");
}

Routine LevelManager::AutoRevivePlayer() {
    co_await Seconds(AUTO_REVIVE_DELAY);
    _stage.RevivePlayer("GetUp");
    _stage.SetFighting(Stage::Side::Player, true);
    Log::Info("[LevelManager] Training Room: player auto-revived.");
}

}  // namespace vantor
