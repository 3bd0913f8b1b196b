/*
 * Puts an enemy's AI in a duel with a player and checks when it decides to attack, when it holds
 * back and how it recovers from interruptions. An attack runs in stages: a decision, a reaction
 * delay, a line that is drawn, and a follower that moves along it. Most checks watch the lines in
 * the scene, timing how long the next one takes to appear, and use log messages to tell whether a
 * stage was reached. Tests change the shared difficulty first and then start the fight, which
 * hands it to the AI.
 */
#include <gmock/gmock.h>

#include "battle/DuelFixture.h"
#include "battle/enemy/DifficultySettings.h"
#include "battle/fighter/CombatantActivator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Guard.h"
#include "engine/graphics/LineRenderer.h"

namespace vantor {
namespace {

class EnemyAITest : public DuelFixture {
protected:
    EnemyAITest() {
        // The timing checks rest on these values: the first line is due 0.5 seconds after a
        // decision, and decisions are 3 seconds apart.
        difficulty.ReactionDelay = 0.5f;
        difficulty.AttackCooldown = 3;
        difficulty.Aggression = 1;
        difficulty.Quality = PatternQuality::Optimal;
    }

    // Starts a fresh duel at each call, so loops can use it for independent cases. The difficulty
    // has to be set up before the call.
    void StartFight(float playerX = -1.6f, float enemyX = 1.6f, std::string_view enemy = "{}") {
        StartDuel(playerX, enemyX, "{}", enemy);
        Enemy<EnemyAI>().SetDifficulty(difficulty);
        Enemy<EnemyAI>().SetEnabled(true);
    }

    /// The seconds until the enemy's next line appears; infinite when none does for a long time.
    float TimeToNextLine() {
        const float start = Time::Now();
        // Waits first for any present line to go, so that it is not counted as the next one; that
        // wait is part of the time returned. The search gives up after at most 5 + 8 seconds.
        const bool drew = RunUntil([] { return Lines().empty(); }, 5) && RunUntil([] { return !Lines().empty(); }, 8);
        return drew ? Time::Now() - start : INFINITY;
    }

    DifficultySettings difficulty;
};

TEST_F(EnemyAITest, WaitsItsReactionDelayAndCountsTheCooldownFromTheDecision) {
    StartFight();
    EXPECT_NEAR(TimeToNextLine(), 0.5, 0.05);
    // Decisions fall at 0 and 3 seconds and lines at 0.5 and 3.5, so the lines are 3 apart. Were
    // the cooldown counted from the line, the gap would be 3.5.
    EXPECT_NEAR(TimeToNextLine(), 3, 0.05);
}

TEST_F(EnemyAITest, HoldsBackOutOfRangeWithoutAggressionOrFromAnAttackingPlayer) {
    constexpr auto NARROW = R"({"EnemyAI": {"_minAttackDistance": 2, "_maxAttackDistance": 4}})";
    // The player stands at 0, so the enemy's position is the distance. Both limits belong to the
    // range: 2 and 4 attack, 1.99 and 4.01 do not.
    for (const auto& [distance, attacks] : {std::pair(1.99f, false), {2, true}, {4, true}, {4.01f, false}}) {
        StartFight(0, distance, NARROW);
        EXPECT_EQ(std::isfinite(TimeToNextLine()), attacks) << distance;
    }

    // Without a chance to punish, an attacking player holds the enemy back. The full 0.5 seconds
    // after the attack's end show that no decision was made during it.
    difficulty.PunishChance = 0;
    StartFight();
    Player<CombatController>().BeginAttack(1);
    RunSeconds(1);
    Player<CombatController>().EndAttack();
    EXPECT_NEAR(TimeToNextLine(), 0.5, 0.05);

    difficulty.Aggression = 0;
    StartFight();
    EXPECT_EQ(TimeToNextLine(), INFINITY);
}

// A boss's difficulty says nothing of the ground, so a boss attacks in the air as well.
TEST_F(EnemyAITest, AnEnemyThatFightsOnTheGroundDecidesOnlyOnceItHasLandedAndABossDoesNot) {
    difficulty.GroundAttackOnly = true;
    for (const bool boss : {false, true}) {
        StartFight();
        if (boss) Enemy<EnemyAI>().SetDifficulty(Resources::Load<DifficultySettings>("difficulty/Boss"));
        Enemy().SetPosition(Enemy().Position() + 4.0f * UP);
        Enemy<GravityFaller>().BeginFall();
        // Stops at whichever comes first, a line or the landing, so an empty list afterwards means
        // that the enemy came down without drawing.
        ASSERT_TRUE(RunUntil([] { return !Lines().empty() || Enemy<GravityFaller>().IsGrounded(); }, 3));
        EXPECT_EQ(Lines().empty(), !boss) << (boss ? "the boss waited for the ground" : "drew in the air");
        if (!boss) {
            // The whole reaction delay still follows the landing, so it did not begin during the
            // fall.
            EXPECT_NEAR(TimeToNextLine(), difficulty.ReactionDelay, 0.05);
        }
    }
}

TEST_F(EnemyAITest, DrawsItsLineAsFinelyAndAsVisiblyAsItsTemplateSays) {
    const struct {
        const char* enemy;
        bool shown;
        // The fighters stand 3.2 units apart. A straight line at ten points a unit has about 32,
        // and at one a unit about 3; the bounds leave room for the other shapes.
        int fewestPoints, mostPoints;
    } cases[] = {{"{}", true, 15, 40},  // a point every tenth of a unit
                 {R"({"EnemyAI": {"_smoothSamplesPerUnit": 1, "_showDrawnLine": false}})", false, 2, 6},
                 // Shapes of its own, lower and gentler than the rig's.
                 {R"({"EnemyAI": {"_lineSettings": {"LineHeight": 0.8, "SineAmplitude": 0.2, "SineCycles": 1,
                     "MinLineLength": 3, "GroundY": 0, "GroundClearance": 0.1}}})",
                  true, 15, 40}};
    for (const auto& [enemy, shown, fewestPoints, mostPoints] : cases) {
        StartFight(-1.6f, 1.6f, enemy);
        ASSERT_TRUE(RunUntil([] { return !Lines().empty(); }, 2)) << enemy;
        const Handle<Line> line = Lines().front();
        EXPECT_EQ(line->Renderer()->IsEnabled(), shown) << enemy;
        int points = 0;  // the most that it held before it went
        // The number of points changes as the line is drawn, so the loop keeps the largest. It
        // ends early once the handle no longer finds the line.
        for (int frame = 0; line && frame < 60; ++frame) {
            points = std::max(points, line->PositionCount());
            RunFrames(1);
        }
        EXPECT_GE(points, fewestPoints) << enemy;
        EXPECT_LE(points, mostPoints) << enemy;
    }
}

TEST_F(EnemyAITest, AHitWipesTheLineAndStaggers) {
    // With no cooldown, only the stagger and the reaction delay stand between the hit and the next
    // line.
    difficulty.AttackCooldown = 0;
    StartFight();
    TimeToNextLine();
    Enemy<Health>().TakeDamage(1);
    EXPECT_NEAR(TimeToNextLine(), difficulty.HitStaggerDuration + difficulty.ReactionDelay, 0.05);
    // The follower would have logged this had it set off along the wiped line.
    EXPECT_FALSE(Logged("[LineFollower] Pattern:"));
}

TEST_F(EnemyAITest, GeneratedLinesRunTowardsThePlayerFromEitherSide) {
    for (float side : {1.0f, -1.0f}) {
        // Removing the recorded lines leaves the generator as the source. The player's loss of
        // health proves that the line led to it, with the sides swapped on the second round.
        StartFight(-2 * side, 2 * side, R"({"EnemyAI": {"_recordedSelector": null}})");
        EXPECT_TRUE(RunUntil([] { return Player<Health>().CurrentHealth() < 100; }, 2.5f)) << side;
    }
}

TEST_F(EnemyAITest, GoesOnFightingAfterWhateverEndsAnAttack) {
    const std::function<void()> interruptions[] = {
        [] { Enemy<LineFollower>().StopImmediate(); },
        [] { Enemy<EnemyAI>().ForceStop(); },
        [] {
            Enemy().SetActive(false);
            Enemy().SetActive(true);
        },
        [this] {
            Enemy<CombatantActivator>().SetActive(false);
            // The attack gets time to run out before the test asks whether the enemy stands ready.
            RunSeconds(2.5f);
            EXPECT_TRUE(StandsReady(Enemy()));
            Enemy<CombatantActivator>().SetActive(true);
        },
        [] {
            for (Line* line : Lines()) line->Object().Destroy();
        },
    };
    for (const auto& interrupt : interruptions) {
        // With a reaction delay of 0.5 seconds, 0.2 falls before the first line appears, while 0.7
        // and 1.1 fall after it.
        for (float moment : {0.2f, 0.7f, 1.1f}) {
            StartFight();
            RunSeconds(moment);
            interrupt();
            // The first wait takes up whatever line comes next after the interruption. The second
            // must then end within 4 seconds, the cooldown of 3 and some margin; an AI left stuck
            // would give infinity.
            TimeToNextLine();
            EXPECT_LT(TimeToNextLine(), 4) << &interrupt - interruptions << " at " << moment;
        }
    }
}

TEST_F(EnemyAITest, ALineStillBeingDrawnIsDroppedWhenTheEnemyDiesOrThePlayerIsRevived) {
    const std::pair<std::string, std::function<void()>> endings[] = {
        {"death", [] { Enemy<Health>().TakeDamage(1000); }},
        {"revival", [] { Enemy<EnemyAI>().OnPlayerRevived(); }},
    };
    for (const auto& [ending, end] : endings) {
        StartFight();
        ASSERT_TRUE(RunUntil([] { return !Lines().empty(); }, 2)) << ending;
        // Three frames in, the line exists but is not finished, so the follower has not taken it
        // over yet.
        RunFrames(3);
        end();
        RunSeconds(0.3f);
        EXPECT_TRUE(Lines().empty()) << ending;
        EXPECT_FALSE(Logged("[LineFollower] Pattern:")) << ending;
    }
}

TEST_F(EnemyAITest, AnAttackStillBeingDecidedIsLostToAHitOrThePlayersDeath) {
    difficulty.HitStaggerDuration = 0;  // so that nothing but the lost decision holds the attack back
    const std::pair<std::string, std::function<void()>> endings[] = {
        {"a hit", [] { Enemy<Health>().TakeDamage(1); }},
        {"the player's death", [] { Player<Health>().TakeDamage(1000); }},
    };
    for (const auto& [ending, end] : endings) {
        StartFight();
        // The delay is 0.5 seconds, so the decision is made but no line exists. If it survived,
        // its line would appear 0.3 seconds later, well within the second waited below.
        RunSeconds(0.2f);
        ASSERT_TRUE(Lines().empty()) << ending;
        end();
        RunSeconds(1);
        EXPECT_TRUE(Lines().empty()) << ending;
        EXPECT_FALSE(Logged("[LineFollower] Pattern:")) << ending;
    }
}

TEST_F(EnemyAITest, CelebratesOnceItHasLandedAndResumesAfterARevive) {
    StartFight(0, 1.4f, R"({"CombatantSpacing": {"_minDistance": 1}})");
    // With one point of health the first blow kills, and it does so again after each revival.
    Player<Health>().SetMaxHealth(1);
    ASSERT_TRUE(RunUntil([] { return Player<Health>().IsDead(); }, 3));
    // This also runs the seconds in which the enemy lands and starts to celebrate, which the next
    // checks need.
    EXPECT_EQ(TimeToNextLine(), INFINITY);
    EXPECT_TRUE(Logged("Waiting for landing before victory animation."));
    EXPECT_EQ(Enemy<Animator>().StateName(), "Victory");
    EXPECT_NEAR(Enemy().Position().y, 0, 0.01);

    Player<Health>().Revive();
    // The player's health and the enemy's AI are revived by separate calls; this one brings the AI
    // back out of its victory.
    Enemy<EnemyAI>().OnPlayerRevived();
    EXPECT_EQ(Enemy<Animator>().StateName(), "Idle");
    EXPECT_NEAR(TimeToNextLine(), 0.5, 0.05);

    // Revived at once, within the cooldown of the blow that won and with the enemy just hit.
    ASSERT_TRUE(RunUntil([] { return Player<Health>().IsDead(); }, 3));
    // The hit adds a stagger to the cooldown still running. A line after 0.5 seconds is possible
    // only if the revival clears both.
    Enemy<Health>().TakeDamage(1);
    Player<Health>().Revive();
    Enemy<EnemyAI>().OnPlayerRevived();
    EXPECT_NEAR(TimeToNextLine(), 0.5, 0.05) << "neither a cooldown nor a stagger is left";
}

TEST_F(EnemyAITest, AnEnemyWithoutAVictoryStateStaysInItsOwnOverTheFallenPlayer) {
    StartFight(0, 1.4f, R"({"CombatantSpacing": {"_minDistance": 1}, "EnemyAI": {"_victoryStateName": ""}})");
    Player<Health>().SetMaxHealth(1);
    ASSERT_TRUE(RunUntil([] { return Player<Health>().IsDead(); }, 3));
    // The comparison has to wait until the AI has noticed the death; before that, it would pass
    // without testing anything.
    ASSERT_TRUE(RunUntil([this] { return Logged("Player defeated"); }, 3));
    EXPECT_NE(Enemy<Animator>().StateName(), "Victory");
}

TEST_F(EnemyAITest, FollowsThePlayerItIsGivenWhileTheOldOneStillExists) {
    StartFight();
    SceneObject& successor = Resources::Load<Template>("fighters/Player").Instantiate(RIGHT * -3.0f);
    Enemy<EnemyAI>().SetPlayerReference(&successor);

    Player<Health>().TakeDamage(1000);
    EXPECT_FALSE(Logged("Player defeated"));
    successor.Get<Health>()->TakeDamage(1000);
    RunFrames(5);
    // A late reaction to the old player's death would show up here as a second message.
    EXPECT_EQ(CountLogged("Player defeated"), 1);
}

TEST_F(EnemyAITest, ReportsWhatItsTemplateLacksOrGetsWrong) {
    StartDuel(-1.6f, 1.6f, "{}", R"({"EnemyAI": {"_difficulty": null, "_linePrefab": null}})");
    // Building the duel already reports the missing difficulty, before the fight is started.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"[EnemyAI] No DifficultySettings assigned!"});
    Enemy<Health>().TakeDamage(1);
    RunFrames(1);
    EXPECT_LT(Enemy<Health>().CurrentHealth(), Enemy<Health>().MaxHealth()) << "and it still takes blows";

    Enemy<EnemyAI>().SetDifficulty(difficulty);
    Enemy<EnemyAI>().SetEnabled(true);
    // One second covers the reaction delay but not the cooldown, so the missing prefab is reported
    // exactly once.
    RunSeconds(1);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"[EnemyAI] Line prefab not assigned!"});

    // A draw speed of zero is refused while the template loads, so no duel begins with it.
    EXPECT_THAT([&] { StartDuel(-1.6f, 1.6f, "{}", R"({"EnemyAI": {"_lineDrawSpeed": 0}})"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("EnemyAI._lineDrawSpeed: must be positive")));
}

}  // namespace
}  // namespace vantor
