/*
 * Lets panel tests start a fight with a tap, wait out its countdown and win it by damage, so that
 * the result screens come up through the game's own flow.
 */
#pragma once

#include "battle/fighter/Health.h"
#include "battle/level/LevelManager.h"
#include "engine/ui/Button.h"
#include "frontend/FrontendTest.h"
#include "progression/PlayerCurrencyService.h"

namespace vantor {

/// Fights that are started through the screens and decided by the test.
class FightTest : public FrontendTest {
protected:
    static LevelManager& Levels() { return *LevelManager::Instance(); }
    static int Coins() { return PlayerCurrencyService::Instance()->Balance(); }
    static bool CanPress(std::string_view path) { return At(path).Get<Button>()->IsInteractable(); }
    static float FillAt(std::string_view path) { return At(path).Get<Image>()->FillAmount(); }
    static void KnockOut(Handle<Health> health) { health->TakeDamage(health->MaxHealth()); }

    void AwaitShown(std::string_view name) {
        ASSERT_TRUE(RunUntil([name] { return IsShown(name); })) << name;
    }

    void AwaitCountdown() {
        // The countdown has to be seen first: before it appears, the wait for its end would be
        // over at once.
        AwaitShown("ReadyFight");
        ASSERT_TRUE(RunUntil([] { return !IsShown("ReadyFight"); }));
    }

    void StartFight() {
        Tap("FightButton");
        AwaitCountdown();
    }

    void WinFight() {
        // The enemy is looked up anew on each poll, since there may be none yet or another one
        // later, until the result panel is up.
        ASSERT_TRUE(RunUntil([] {
            if (Levels().FirstEnemyHealth()) KnockOut(Levels().FirstEnemyHealth());
            return IsShown("LevelComplete");
        }));
    }
};

}  // namespace vantor
