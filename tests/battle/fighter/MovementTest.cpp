/*
 * Covers what moves a fighter apart from its own blows: falling, turning to the nearest enemy,
 * keeping distance from the player, and the bounds that hold it all in. A test sets positions
 * directly to create a situation, runs frames, and reads where the fighter comes to rest and which
 * animation state it is in. The player is mostly at or near x = 0 with its enemy to the right, so
 * stepping back means a growing x.
 */
#include <gmock/gmock.h>

#include <optional>
#include <tuple>

#include "battle/DuelFixture.h"
#include "battle/enemy/CombatantSpacing.h"
#include "battle/fighter/CombatantActivator.h"
#include "battle/fighter/MovementBounds.h"
#include "battle/fighter/PlayerFacer.h"
#include "battle/level/LevelDefinition.h"
#include "battle/line/AnchorPoint.h"
#include "engine/assets/Template.h"
#include "engine/core/Guard.h"

namespace vantor {
namespace {

using MovementTest = DuelFixture;

TEST_F(MovementTest, AFallEndsWithTheFeetOnTheFloorAndOnlyALongOneIsAnimated) {
    // A fighter without a state for falling falls all the same.
    const std::tuple<float, const char*, bool> cases[] = {
        {0.5f, "{}", false}, {3.0f, "{}", true}, {3.0f, R"({"GravityFaller": {"_fallStateName": ""}})", false}};
    for (const auto& [height, player, animated] : cases) {
        StartDuel(-1.6f, 1.6f, player);
        std::vector<float> drops;
        Player<GravityFaller>().OnLanded.Subscribe(this, [&](float drop) { drops.push_back(drop); });
        Player().SetPosition({-1.6f, height, 0});
        Player<GravityFaller>().BeginFall();
        bool sawFallState = false;
        ASSERT_TRUE(RunUntil([&] {
            // Sampled on every pass, since the state is over by the time the fighter stands again.
            sawFallState = sawFallState || Player<Animator>().StateName() == "Fall";
            return !drops.empty();
        }));
        EXPECT_NEAR(drops[0], height, 0.01);
        EXPECT_EQ(sawFallState, animated);
        EXPECT_TRUE(StandsReady(Player()));
    }

    // No BeginFall here: a fighter below its floor is lifted back onto it within a frame.
    Player().SetPosition({-1.6f, -1, 0});
    RunFrames(1);
    EXPECT_EQ(Player().Position().y, 0);

    // One that begins above its ceiling comes down from the ceiling.
    Player<MovementBounds>().SetBounds(-4, 4, 0, 2);
    Player().SetPosition({-1.6f, 5, 0});
    Player<GravityFaller>().BeginFall();
    RunFrames(1);
    EXPECT_LE(Player().Position().y, 2);
}

TEST_F(MovementTest, AFighterThatComesInAboveTheFloorFallsToIt) {
    // Setting MLClassifier to null leaves that child out of the derived scene. The player starts
    // at a height of 2, and the test makes no call to start its fall.
    WriteAsset("scenes/HighDuel.json", R"({"extends": "scenes/Duel", "children": {"MLClassifier": null,
        "Player": {"position": [-1.6, 2, 0]}}})");
    Scenes::Current().LoadNow("HighDuel");
    Enemy<EnemyAI>().SetEnabled(false);
    RunSeconds(1.5f);
    EXPECT_TRUE(StandsReady(Player()));
}

TEST_F(MovementTest, ThePlayerFacesTheNearestEnemyAndNeverAttacksSideOn) {
    StartDuel(0, 2);
    SceneObject& behind = NewObject();
    // Both enemies are 2 away. On this tie the player stays turned to the one on the right.
    behind.SetPosition(RIGHT * -2.0f);
    PlayerFacer& facer = Player<PlayerFacer>();
    facer.AddEnemy(&Enemy());
    facer.AddEnemy(&behind);
    RunSeconds(0.3f);
    EXPECT_TRUE(StandsReady(Player()));

    facer.RemoveEnemy(&Enemy());
    RunFrames(4);
    // Makes sure that the turn is not finished, or the next check would prove nothing. Launch has
    // to complete the turn at once, as no frame runs after it.
    ASSERT_GT(Player().Forward().x, -0.9f) << "in mid-turn";
    Launch(Player(), RIGHT_HAND, {-RIGHT});
    EXPECT_NEAR(Player().Forward().x, -1, 1e-4);

    facer.AddEnemy(&Enemy());
    // Destroyed without RemoveEnemy, so the facer has to cope with an enemy that vanishes from its
    // list.
    behind.Destroy();
    RunSeconds(1.5f);
    EXPECT_TRUE(StandsReady(Player()));
}

TEST_F(MovementTest, AnAttackKeepsItsHeadingPastTheOpponentAndAFighterStruckThereTurnsBeforeItLands) {
    StartDuel();
    // The second point lies well beyond the enemy, which carries the player past it while the
    // attack is still running.
    Launch(Player(), RIGHT_HAND, {{1.5f, 0.3f, 0}, {5, 0.3f, 0}});
    ASSERT_TRUE(RunUntil([] { return Player().Position().x > 2.4f; }, 1));
    EXPECT_GT(Player().Forward().x, 0.99f) << "it turned round in the middle of its attack";
    // Recorded inside the landing event, because a turn made after touching down would come too
    // late.
    std::optional<float> facingOnLanding;
    Player<GravityFaller>().OnLanded.Subscribe(this, [&](float) { facingOnLanding = Player().Forward().x; });
    Player<Health>().TakeDamage(1);
    ASSERT_TRUE(RunUntil([&] { return facingOnLanding.has_value(); }, 2));
    EXPECT_LT(*facingOnLanding, -0.99f) << "it came down with its back to the enemy";
}

TEST_F(MovementTest, ACrowdedEnemyStepsBackAsFarAsItsBoundsAllowAndThenStandsStill) {
    // The enemy is put 0.5 from the player and would like to stand 1.7 away. With room up to 5 it
    // gets there; with a bound at 1 it stops at 1 and must not go on stepping against it.
    for (const auto& [maxX, rest] : {std::pair(5.0f, 1.7f), std::pair(1.0f, 1.0f)}) {
        StartDuel(0, 3);
        Enemy<MovementBounds>().SetBounds(-5, maxX, 0, 6);
        Enemy().SetPosition(RIGHT * 0.5f);
        RunFrames(2);
        EXPECT_EQ(Enemy<Animator>().StateName(), "StepBack");
        RunSeconds(1.5f);
        EXPECT_NEAR(Enemy().Position().x, rest, 0.1);
        EXPECT_TRUE(StandsReady(Enemy()));
    }
}

TEST_F(MovementTest, ACrowdedEnemyStepsBackInTheStateThatItsAssetNames) {
    StartDuel(0, 3, "{}", R"({"CombatantSpacing": {"_stepBackStateName": "DummyTaunt", "_blendTime": 0.2}})");
    Enemy().SetPosition(RIGHT * 0.5f);
    RunFrames(2);
    EXPECT_EQ(Enemy<Animator>().StateName(), "DummyTaunt");
}

TEST_F(MovementTest, EnemiesOnOneSideQueueUpAndThoseOnTheOtherDoNotCount) {
    StartDuel(0, 3);
    std::vector<SceneObject*> group;
    // Two newcomers share a place on the right of the player and one stands on the left. Their AI
    // is switched off so that spacing alone moves them.
    for (const float x : {1.0f, 1.0f, -0.5f}) {
        group.push_back(&Resources::Load<Template>("fighters/Enemy").Instantiate(RIGHT * x));
        group.back()->Get<EnemyAI>()->SetEnabled(false);
        group.back()->Get<CombatantSpacing>()->SetPlayer(&Player());
        Player<PlayerFacer>().AddEnemy(group.back());
    }
    RunSeconds(2);
    // Which of the two takes the front place is left open, hence min and max. The one on the left
    // rests at 1.7 too, so the right-hand queue has not pushed it further out.
    EXPECT_NEAR(std::min(group[0]->Position().x, group[1]->Position().x), 1.7, 0.1);
    EXPECT_NEAR(std::max(group[0]->Position().x, group[1]->Position().x), 3, 0.1);
    EXPECT_NEAR(group[2]->Position().x, -1.7, 0.1);
}

TEST_F(MovementTest, SteppingBackCutsNeitherAHitNorAnAttackShort) {
    StartDuel(0, 1.5f);
    Enemy<Health>().TakeDamage(1);
    // Crowds the enemy while its hit animation is playing. Stepping back has to wait for that to
    // finish.
    Enemy().SetPosition(RIGHT * 0.5f);
    RunSeconds(0.15f);
    EXPECT_EQ(Enemy<Animator>().StateName(), "Hit");

    RunSeconds(1);
    Launch(Enemy(), RIGHT_HAND, {-UP});
    RunSeconds(0.6f);
    EXPECT_EQ(Enemy<Animator>().StateName(), "HammerFistRight");
}

TEST_F(MovementTest, AnEnemyInTheAirFallsStraightDownAndGivesWayOnlyOnceItStands) {
    StartDuel(0, 3);
    Enemy().SetPosition({0.5f, 2, 0});
    Enemy<GravityFaller>().BeginFall();
    RunFrames(3);
    // Compared exactly: crowding must not shift the enemy sideways at all until it has landed.
    EXPECT_EQ(Enemy().Position().x, 0.5f);
    RunSeconds(2);
    EXPECT_NEAR(Enemy().Position().x, 1.7f, 0.1f);
}

TEST_F(MovementTest, AnEnemyGivesWayInProportionToTheOverlapEvenBeforeABlow) {
    StartDuel(0, 3, "{}", R"({"CombatantSpacing": {"_minDistance": 1.5, "_pushSpeed": 3}})");
    Player<CombatController>().BeginAttack(1);
    // The player is 0.5 away in x, which is 1 short of the minimum of 1.5, so one frame moves the
    // enemy by 3 * 1 * FRAME. The height of 3 does not count towards the distance.
    Player().SetPosition(RIGHT * 2.5f + UP * 3.0f);
    RunFrames(1);
    EXPECT_NEAR(Enemy().Position().x, 3 + 3 * FRAME, 1e-4);
}

// A fighter's own bounds and those that a level gives it.
TEST_F(MovementTest, BoundsMayCloseToALineButNotTurnAround) {
    struct Case {
        LevelBoundsData range;
        const char* complaint = nullptr;       // of the component
        const char* levelComplaint = nullptr;  // of a level that holds them
    };
    // A range whose ends are equal is accepted and pins the fighter to one value. A maximum below
    // its minimum is refused, both in the component and in a level.
    const Case cases[] = {
        {{-1, 2, 0.5f, 3}},
        {{1, 1, 2, 2}},
        {{1.5f, 1, 0, 6}, "_maxX: is below _minX", "PlayerMovementBounds.MaxX: is below MinX"},
        {{-5, 5, 2, 1.9f}, "_maxY: is below _minY", "PlayerMovementBounds.MaxY: is below MinY"},
    };
    int number = 0;
    for (const auto& [range, complaint, levelComplaint] : cases) {
        const auto [minX, maxX, minY, maxY] = range;
        const std::string component = fmt::format(
            R"({{"components": {{"MovementBounds": {{"_minX": {}, "_maxX": {}, "_minY": {}, "_maxY": {}}}}}}})", minX,
            maxX, minY, maxY);
        // A name of its own for each case, so that no level is confused with one loaded earlier.
        const std::string level = "Level" + std::to_string(++number);
        WriteAsset(level + ".json",
                   fmt::format(R"({{"type": "LevelDefinition", "PlayerMovementBounds": {{"MinX": {}, "MaxX": {},
                                    "MinY": {}, "MaxY": {}}}}})",
                               minX, maxX, minY, maxY));
        SCOPED_TRACE(component);
        if (complaint) {
            EXPECT_THAT([&] { Spawn(component); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(complaint)));
            EXPECT_THAT([&] { Resources::Load<LevelDefinition>(level); },
                        testing::ThrowsMessage<AssetError>(testing::HasSubstr(levelComplaint)));
            continue;
        }
        MovementBounds& set = *Spawn(R"({"components": {"MovementBounds": {}}})").Get<MovementBounds>();
        set.SetBounds(Resources::Load<LevelDefinition>(level).PlayerMovementBounds);
        // Bounds set from a level must clamp just like those from an asset. The 7 shows that z is
        // left alone.
        for (const MovementBounds* bounds : {Spawn(component).Get<MovementBounds>(), &set}) {
            EXPECT_EQ(bounds->Clamp({-9, -9, 7}), Vec3(minX, minY, 7));
            EXPECT_EQ(bounds->Clamp({9, 9, 7}), Vec3(maxX, maxY, 7));
        }
    }
}

TEST_F(MovementTest, OnlyThePlayersActivatorSwitchesDrawing) {
    StartDuel();
    Enemy<CombatantActivator>().SetActive(false);
    EXPECT_TRUE(DrawManager::Instance()->CanDraw());
    Player<CombatantActivator>().SetActive(false);
    EXPECT_FALSE(DrawManager::Instance()->CanDraw());
}

}  // namespace
}  // namespace vantor
