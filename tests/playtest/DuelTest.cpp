/*
 * Plays duels with simulated finger strokes and with the enemy's AI, and checks that strikes land,
 * miss and end as they should. Most tests set the distance and side with Place, start one attack,
 * let the game run on and work out the hits from the victim's lost health. Place ends with a wait
 * of random length from a seeded generator, so attacks begin at varying moments, and many checks
 * ask for a rate of hits rather than for every one. The last two tests look for fighters left
 * stuck and for allocations in steady frames.
 */
#include <set>

#include "allocations/AllocationCount.h"
#include "battle/DuelFixture.h"
#include "battle/enemy/DifficultySettings.h"
#include "battle/enemy/EnemyPatternSelector.h"
#include "battle/fighter/AnimationEventReceiver.h"
#include "battle/line/AnchorPoint.h"
#include "engine/core/Enum.h"
#include "platform/OpenCvInference.h"
#include "playtest/Bot.h"
#include "playtest/StrokeShapes.h"

namespace vantor {
namespace {

/// In the order of the clips' trail indices.
constexpr std::string_view LIMBS[] = {RIGHT_HAND, LEFT_HAND, RIGHT_FOOT, LEFT_FOOT};
constexpr float SIDES[] = {1, -1};
constexpr float FULL_HEALTH = 100;
// HitsOn divides the lost health by this, so a hit must cost exactly this much: a fall from 100 to
// 50 counts as two.
constexpr float DAMAGE = 25;

struct Tally {
    int tries = 0;
    int hits = 0;

    void Add(bool hit) {
        ++tries;
        hits += hit;
    }

    // The cast keeps the fraction. With no tries the result is not a number, which fails the
    // comparisons below instead of passing them.
    double Rate() const { return static_cast<double>(hits) / tries; }
};

/// The whole road of a stroke: the pointer, the trained classifier, the shipped clips and the bones' contacts.
class DuelTest : public DuelFixture {
protected:
    DuelTest() {
        engine->Store().Provide<IInferenceRuntime>(_inference);
        Spawn(R"({"extends": "ML/Classifier"})");
        StartDuel();
    }

    // A destructor's body runs before the members go, so the app quits while the inference runtime
    // given to the store still exists.
    ~DuelTest() override { QuitApp(); }

    /// Stands both fighters, unhurt, that far apart, with the enemy on that side.
    void Place(float distance, float side) {
        // The player takes half the distance but at most 4 units, and the enemy the rest: on side
        // 1, a distance of 2 gives -1 and 1, and one of 9.2 gives -4 and 5.2.
        const float playerX = -std::min(distance / 2, 4.0f) * side;
        Player().SetPosition(RIGHT * playerX);
        Enemy().SetPosition(RIGHT * (playerX + distance * side));
        Player<Health>().SetMaxHealth(FULL_HEALTH);
        Enemy<Health>().SetMaxHealth(FULL_HEALTH);
        // The generator has a fixed seed, so the waits differ from try to try but repeat from run
        // to run.
        RunSeconds(_timing.Range(0.3f, 0.9f));
    }

    /// Ends with the frame of the release.
    void Draw(std::string_view limb, const std::vector<Vec2>& offsets) {
        auto stroke = FingerStroke::From(limb, offsets, 0.35f);
        while (stroke->Advance(FRAME)) RunFrames(1);
        // The Advance that ends the loop has had no frame of its own yet, and the game sees the
        // release in this one.
        RunFrames(1);
    }

    /// From the limb to a point on the enemy, whose x counts away from the player.
    static Vec2 ToEnemy(std::string_view limb, Vec2 point) {
        // The enemy faces the player, so its forward x turns the point's x away from the player,
        // and the -1 undoes the subtraction for y. With the enemy at x 2 facing left, a limb at
        // (0.5, 1.2) and the point (1, 1.1), the offset is (2.5, -0.1), which ends at (3, 1.1).
        return Vec2(Enemy().Position() - *FingerStroke::FindLimb(limb)) - point * Vec2(Enemy().Forward().x, -1);
    }

    int HitsOn(const Health& victim, float seconds = 2) {
        RunSeconds(seconds);
        return static_cast<int>((FULL_HEALTH - victim.CurrentHealth()) / DAMAGE);
    }

    /// Tries strokes of a shape from a limb, from 2 to 5 units away on both sides, at each of the points.
    Tally Try(std::string_view limb, StrokeShape shape, std::initializer_list<Vec2> points) {
        Tally tally;
        for (float side : SIDES) {
            for (float distance : {2.0f, 3.0f, 4.0f, 5.0f}) {
                for (const Vec2& point : points) {
                    Place(distance, side);
                    // The offset is measured after Place, because the limb has moved with the
                    // fighter and its stance.
                    Draw(limb, TraceStroke(shape, ToEnemy(limb, point)));
                    EXPECT_NE(Player<Animator>().StateName(), "Idle") << "the attack starts with the release";
                    // A second hit from the same stroke spoils the try just as a miss does.
                    tally.Add(HitsOn(Enemy<Health>()) == 1);
                }
            }
        }
        return tally;
    }

private:
    OpenCvInference _inference;
    RandomGenerator _timing{1};
};

TEST_F(DuelTest, AStraightStrokeIntoTheOpponentLandsOnce) {
    for (std::string_view limb : LIMBS) {
        // Two sides, four distances and four points make 32 tries for a limb, of which 29 must
        // land.
        const Tally tally = Try(limb, StrokeShape::Straight, {{0, 0.3f}, {-0.2f, 1.1f}, {1, 1.1f}, {0, 1.55f}});
        EXPECT_GE(tally.Rate(), 0.9) << limb;
    }
}

TEST_F(DuelTest, CurvedStrokesIntoTheOpponentLandToo) {
    for (std::string_view limb : LIMBS) {
        for (StrokeShape shape : {StrokeShape::Arch, StrokeShape::Scoop, StrokeShape::Loop, StrokeShape::Wave}) {
            EXPECT_GE(Try(limb, shape, {{-0.2f, 1.1f}, {0.3f, 1}}).Rate(), 0.85) << limb << ", " << NameOf(shape);
        }
    }
}

TEST_F(DuelTest, AStrokeAwayFromTheOpponentMisses) {
    for (std::string_view limb : LIMBS) {
        for (float side : SIDES) {
            Place(2, side);
            Draw(limb, {{-2 * side, 0}});
            EXPECT_EQ(HitsOn(Enemy<Health>()), 0) << limb;
        }
    }
    // Four limbs on two sides draw eight strokes. Each must be read as a backward one, so a stroke
    // that was merely ignored does not pass for a miss.
    EXPECT_EQ(CountLogged("Dir:Backward"), 8);
}

TEST_F(DuelTest, EachGestureStrikesWithItsLimbAndReachesAnOpponentAtArmsLength) {
    const std::pair<std::string_view, std::vector<Vec2>> gestures[] = {
        {"HorizontalStraight", {{1.5f, 0}}},
        {"HorizontalStraight", {{0.4f, 0}}},
        {"VerticalStraight", {{0.3f, 1.6f}}},
        {"VerticalStraight", {{0, -0.8f}}},
        {"Diagonal", {{1.3f, 0.9f}}},
        {"UpperCut", TraceStroke(StrokeShape::Scoop, {1.3f, 0})},
        {"Oval", TraceStroke(StrokeShape::Loop, {1.5f, 0.5f})},
        {"SineWave", TraceStroke(StrokeShape::Wave, {2, 0.6f})},
    };
    int trail = -1;
    std::string pattern;
    std::set<std::string> attacks;
    Player<AnimationEventReceiver>().OnTrailActivated.Subscribe(this, [&](int limb) { trail = limb; });
    Player<LineFollower>().OnPatternResolved.Subscribe(this, [&](const auto& result, LineDirection) {
        pattern = result.PatternName.value_or("none");
        attacks.insert(Player<Animator>().StateName());
    });
    for (int limb = 0; limb < 4; ++limb) {
        for (const auto& [expected, offsets] : gestures) {
            Place(1.7f, 1);
            // A stroke that would end below the ground is left out: from a foot at 0.2, the offset
            // of -0.8 would end at -0.6.
            if (FingerStroke::FindLimb(LIMBS[limb])->y + offsets.back().y < 0) continue;
            Draw(LIMBS[limb], offsets);
            SCOPED_TRACE(Player<Animator>().StateName());
            EXPECT_EQ(pattern, expected);
            EXPECT_EQ(HitsOn(Enemy<Health>()), 1);
            EXPECT_EQ(trail, limb);
        }
    }
    // Six patterns by four limbs make 24. Leaving out a low downward stroke costs none of them,
    // since the upward one is a VerticalStraight too.
    EXPECT_GE(attacks.size(), 24u);
    EXPECT_FALSE(Logged("No clip duration"));
}

TEST_F(DuelTest, EveryPatternOfTheEnemyHitsAnIdlePlayerFromAnywhere) {
    DifficultySettings difficulty;
    difficulty.ReactionDelay = 0;
    difficulty.Aggression = 1;
    // The order must follow EnemyPattern, because one index picks the weight to raise and names
    // the pattern in a failure.
    float* weights[] = {&difficulty.HorizontalWeight, &difficulty.VerticalWeight, &difficulty.DiagonalWeight,
                        &difficulty.UpperCutWeight,   &difficulty.OvalWeight,     &difficulty.SineWaveWeight};
    EnemyAI& ai = Enemy<EnemyAI>();
    ai.SetDifficulty(difficulty);
    for (int pattern = 0; pattern < 6; ++pattern) {
        for (float* weight : weights) *weight = weight == weights[pattern] ? 1 : -1;
        Tally tally;
        for (float side : SIDES) {
            // The distances run from 1.7 to about 9.4 in 15 steps, so both sides give 30 tries, of
            // which 27 must hit.
            for (float distance = 1.7f; distance < 9.5f; distance += 0.55f) {
                Place(distance, side);
                ai.SetEnabled(true);
                RunFrames(1);
                // One frame is enough to begin an attack without a reaction delay. The AI is then
                // switched off, or a second attack could add its hit during the four seconds of
                // HitsOn.
                ai.SetEnabled(false);
                tally.Add(HitsOn(Player<Health>(), 4) == 1);
            }
        }
        EXPECT_GE(tally.Rate(), 0.9) << NameOf(static_cast<EnemyPattern>(pattern));
    }
}

TEST_F(DuelTest, AnEnemyOfEachDifficultyBeatsAnIdlePlayerFromEitherSide) {
    for (const char* level : {"Easy", "Normal", "Hard", "Impossible"}) {
        for (float side : SIDES) {
            StartDuel(-1.6f * side, 1.6f * side);
            Enemy<EnemyAI>().SetDifficulty(Resources::Load<DifficultySettings>(std::string("difficulty/") + level));
            Enemy<EnemyAI>().SetEnabled(true);
            EXPECT_TRUE(RunUntil([] { return Enemy<Animator>().StateName() == "Victory"; }, 30)) << level;
        }
    }
}

TEST_F(DuelTest, ALongBrawlLeavesNobodyStuck) {
    Enemy<EnemyAI>().SetDifficulty(Resources::Load<DifficultySettings>("difficulty/Impossible"));
    Bot bot(1);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        for (Health* health : {&Player<Health>(), &Enemy<Health>()}) health->SetMaxHealth(1000);
        bot.SetEnabled(true);
        Enemy<EnemyAI>().SetEnabled(true);
        for (int frame = 0; frame < 900; ++frame) {
            bot.Update(FRAME);
            RunFrames(1);
        }
        bot.SetEnabled(false);
        Enemy<EnemyAI>().SetEnabled(false);
        // With both sides switched off, attacks under way get time to finish, and only then must
        // the fighters stand ready, apart and without lines.
        RunSeconds(5);
        EXPECT_LT(Player<Health>().CurrentHealth(), 1000);
        EXPECT_LT(Enemy<Health>().CurrentHealth(), 1000);
        EXPECT_TRUE(StandsReady(Player()));
        EXPECT_TRUE(StandsReady(Enemy()));
        EXPECT_GT(glm::distance(Player().Position(), Enemy().Position()), 1.3);
        EXPECT_TRUE(Lines().empty());
    }
    EXPECT_FALSE(Logged("timed out"));
    EXPECT_FALSE(Logged("stale window"));
}

TEST_F(DuelTest, SteadyFramesAllocateNothing) {
    const auto allocationsIn = [](const auto& frames) {
        const std::size_t before = AllocationCount();
        frames();
        return AllocationCount() - before;
    };
    const std::vector<Vec2> away = TraceStroke(StrokeShape::Wave, {-2.5f, 0});
    // One whole stroke goes uncounted first, so that what is allocated only on first use does not
    // show up below.
    Draw(RIGHT_HAND, away);
    RunSeconds(3);
    Place(1, 1);
    EXPECT_EQ(allocationsIn([&] { RunSeconds(2); }), 0u) << "standing guard to guard";

    Place(3, 1);
    auto stroke = FingerStroke::From(RIGHT_HAND, away, 0.5f);
    const auto drawFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            stroke->Advance(FRAME);
            RunFrames(1);
        }
    };
    // The frame that begins the stroke is left out of the count.
    drawFrames(1);
    EXPECT_EQ(allocationsIn([&] { drawFrames(30); }), 0u) << "drawing";
    drawFrames(10);
    EXPECT_EQ(allocationsIn([&] { RunFrames(20); }), 0u) << "attacking";
    // Shows that the 20 counted frames belonged to an attack and not to a fighter back on guard.
    EXPECT_TRUE(Player<LineFollower>().IsAttacking());
}

}  // namespace
}  // namespace vantor
