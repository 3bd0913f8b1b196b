/*
 * Gives battle tests a scene with two fighters and short ways to reach them. StartDuel has to come
 * first: it writes a scene that extends the shared one, loads it and lets it settle, and Player
 * and Enemy then find the fighters by name in the current world. Launch sends a fighter along a
 * path without drawing, and StandsReady tells whether one has come back to rest.
 */
#pragma once

#include <fmt/core.h>

#include "battle/BattleTypes.h"
#include "battle/enemy/EnemyAI.h"
#include "battle/fighter/CombatController.h"
#include "battle/fighter/EnemyFacer.h"
#include "battle/fighter/GravityFaller.h"
#include "battle/fighter/Health.h"
#include "battle/line/DrawManager.h"
#include "battle/line/Line.h"
#include "battle/line/LineFollower.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Screen.h"
#include "recognition/RecognitionTypes.h"
#include "support/EngineTest.h"

namespace vantor {

/// The scene "Duel": the shipped fighters, with their clips and bones, on a bare floor. The enemy's AI starts off.
class DuelFixture : public EngineTest {
protected:
    DuelFixture() {
        RegisterRecognitionTypes(types);
        RegisterBattleTypes(types);
        Screen::SetSize({540, 960});
    }

    /// `player` and `enemy` are merged into the components of the two fighters.
    void StartDuel(float playerX = -1.6f, float enemyX = 1.6f, std::string_view player = "{}",
                   std::string_view enemy = "{}") {
        // The counter gives each call a scene file of its own, "Duel1", then "Duel2", so one test
        // can start several duels.
        const std::string name = fmt::format("Duel{}", ++_duels);
        // Doubled braces are fmt's way to write a single one. The component texts go in as they
        // are, so each must be a complete JSON object.
        WriteAsset("scenes/" + name + ".json",
                   fmt::format(R"({{"extends": "scenes/Duel", "children": {{"MLClassifier": null,
                                   "Player": {{"position": [{}, 0, 0], "components": {}}},
                                   "Enemy": {{"position": [{}, 0, 0], "components": {}}}}}}})",
                               playerX, player, enemyX, enemy));
        Scenes::Current().LoadNow(name);
        // Switched off before any time is run, so that the enemy's AI does not act while the duel
        // settles.
        Enemy<EnemyAI>().SetEnabled(false);
        RunSeconds(0.25f);
    }

    template <class T = SceneObject>
    static T& Player() {
        return Of<T>("Player");
    }

    // By default gives the fighter's object itself; with a component type, the one found on it or
    // among its children.
    template <class T = SceneObject>
    static T& Enemy() {
        return Of<T>("Enemy");
    }

    /// Hands the fighter's follower a stroke through those offsets, without any drawing.
    static void Launch(SceneObject& fighter, std::string_view anchor, std::vector<Vec3> offsets) {
        // The path needs to start where the fighter stands, so callers leave out the zero offset:
        // {(1, 0, 0)} becomes {(0, 0, 0), (1, 0, 0)}.
        offsets.insert(offsets.begin(), Vec3(0));
        fighter.Get<LineFollower>()->Begin(std::make_unique<LinePath>(offsets), offsets, anchor, fighter.Position());
    }

    static std::vector<Line*> Lines() { return World::Current().FindAll<Line>(); }

    /// Idle on the floor, with its window closed and facing the other fighter.
    static testing::AssertionResult StandsReady(SceneObject& fighter) {
        const std::string& state = fighter.GetInChildren<Animator>()->StateName();
        const SceneObject& other = &fighter == &Player() ? Enemy() : Player();
        // The sign of the direction to the other fighter along x: 1 to the right, -1 to the left.
        const float side = other.Position().x > fighter.Position().x ? 1 : -1;
        if (state != "Idle") return testing::AssertionFailure() << "is in the state " << state;
        if (std::abs(fighter.Position().y) > 0.01f) return testing::AssertionFailure() << "is off the floor";
        if (fighter.Get<LineFollower>()->IsAttacking()) return testing::AssertionFailure() << "is on a path";
        if (fighter.Get<CombatController>()->AttackPriority() != 0) return testing::AssertionFailure() << "can hit";
        // For a unit vector, 0.99 allows a turn of about 8 degrees away from the x axis.
        if (fighter.Forward().x * side < 0.99f) return testing::AssertionFailure() << "faces the wrong way";
        return testing::AssertionSuccess();
    }

private:
    template <class T>
    static T& Of(std::string_view name) {
        // The scene must be loaded and hold this name, as the result is dereferenced at once.
        SceneObject& fighter = *World::Current().Find(name);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return fighter;
        } else {
            return *fighter.GetInChildren<T>();
        }
    }

    int _duels = 0;
};

}  // namespace vantor
