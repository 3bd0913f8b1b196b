/*
 * Drives the LevelManager through whole campaigns: setting a level up, the countdown, the fight,
 * waves, revival, the training room and saved progress. A level is set up hidden, BeginCountdown
 * shows it frozen, and ActivateCombatants starts the fight. After a knock-out the manager waits
 * for NotifyKOScreenComplete, or goes on by itself after five seconds. Tests compare the fixture's
 * event trace, and use waits just short of and just past these limits. Changes of level take
 * effect over the next frames, so frames must run before the new fighters are looked up.
 */
#include <gmock/gmock.h>

#include <limits>

#include "battle/fighter/CombatController.h"
#include "battle/fighter/EnemyFacer.h"
#include "battle/fighter/PlayerFacer.h"
#include "battle/level/CampaignFixture.h"
#include "battle/level/SpawnPointRegistry.h"
#include "battle/line/AnchorPoint.h"
#include "battle/line/LineFollower.h"
#include "battle/line/LinePath.h"
#include "engine/core/Gizmos.h"
#include "engine/core/PreferenceStore.h"
#include "monetization/MonetizationPreferences.h"
#include "progression/CharacterRoster.h"

namespace vantor {
namespace {

struct LevelManagerTest : CampaignFixture {
    std::pair<int, int> Place() const { return {levels->CurrentWorldIndex(), levels->CurrentLevelIndex()}; }

    // The frames let the old level go and the next one be set up; handles to the old fighters are
    // of no use afterwards.
    void Advance() {
        levels->AdvanceLevel();
        RunFrames(2);
    }

    // Plays the part of the knock-out overlay as well. Without its notice the manager would sit
    // out its five-second limit before going on.
    void KnockOutEnemy() {
        Kill(levels->FirstEnemyHealth());
        RunFrames(1);
        levels->NotifyKOScreenComplete();
        RunFrames(1);
    }
};

TEST_F(LevelManagerTest, ALevelWaitsUnseenThenFrozenAndEndsAfterTheLastKnockOut) {
    Open();
    const Handle<Health> enemy = levels->FirstEnemyHealth();
    EXPECT_EQ(enemy->MaxHealth(), 40);
    EXPECT_EQ(enemy->Sibling<CombatController>()->AttackDamage(), 25)
        << "a foe with no damage of its own keeps its rig's";
    EXPECT_EQ(levels->FirstEnemyName(), "First");
    EXPECT_FALSE(enemy->Object().IsActiveInHierarchy());
    EXPECT_FALSE(levels->PlayerHealth()->Object().IsActiveInHierarchy());

    levels->BeginCountdown();
    EXPECT_TRUE(enemy->Object().IsActiveInHierarchy());
    EXPECT_TRUE(levels->PlayerHealth()->Object().IsActiveInHierarchy());
    // Visible but frozen: a disabled LineFollower is how these tests recognise a fighter that may
    // not move yet.
    EXPECT_FALSE(levels->GetPlayerFollower()->IsEnabled());
    levels->ActivateCombatants();
    EXPECT_TRUE(levels->GetPlayerFollower()->IsEnabled());

    KnockOutEnemy();
    KnockOutEnemy();
    // The last kill goes without the overlay's notice, so the manager must end the level on its
    // own, after 4.9 s and before 5.1 s.
    Kill(levels->FirstEnemyHealth());
    RunSeconds(4.9f);
    EXPECT_EQ(TakeTrace(), "started kill kill kill ");
    RunSeconds(0.2f);
    EXPECT_EQ(TakeTrace(), "complete ") << "five seconds without a word from the overlay";
}

TEST_F(LevelManagerTest, WavesGoOnWhereARevivedPlayerFell) {
    OpenAt(0, 1);
    BeginFight();
    KnockOutEnemy();
    RunSeconds(2);
    Kill(levels->PlayerHealth());
    // With the player dead, the fight stands still for as long as it takes: neither a further wave
    // nor an end is reported.
    RunSeconds(8);
    EXPECT_EQ(TakeTrace(), "wave0 started kill wave1 died ");

    levels->RevivePlayer();
    EXPECT_FALSE(levels->PlayerHealth()->IsDead());
    // Revival alone does not resume the fight; the surviving foe stays frozen until
    // ActivateCombatants.
    EXPECT_FALSE(levels->FirstEnemyHealth()->Sibling<LineFollower>()->IsEnabled());
    levels->ActivateCombatants();
    KnockOutEnemy();
    RunSeconds(2);
    EXPECT_TRUE(levels->FirstEnemyHealth()->Object().IsActiveInHierarchy());
    KnockOutEnemy();
    // The trace continues from wave 1 rather than from wave 0, so the revival has not restarted
    // the level.
    EXPECT_EQ(TakeTrace(), "kill wave2 kill complete ");
}

TEST_F(LevelManagerTest, ARevivalThatNamesNoStateGetsThePlayerUpWithoutAnError) {
    WriteAsset("scenes/Stateless.json", R"({"extends": "scenes/Campaign", "patch": {"Levels": {"components": {
        "LevelManager": {"_reviveStateName": ""}}}}})");
    Open("Stateless");
    BeginFight();
    Kill(levels->PlayerHealth());
    RunSeconds(1);
    levels->RevivePlayer();
    EXPECT_FALSE(levels->PlayerHealth()->IsDead());
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(LevelManagerTest, AChosenFighterWithoutAFigureIsReportedAndTheFightGoesOnWithoutAPlayer) {
    // The only character in the roster has health but no prefab, so there is nothing to spawn for
    // it. That must give one error and an empty player handle, and not stop the level.
    WriteAsset("scenes/Figureless.json", R"({"extends": "scenes/Campaign", "patch": {"Roster": {"components": {
        "CharacterRoster": {"_allCharacters": [{"MaxHealth": 300}]}}}}})");
    Open("Figureless");
    BeginFight();
    RunSeconds(1);
    EXPECT_FALSE(levels->PlayerHealth());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("missing PlayerPrefab")));
}

TEST_F(LevelManagerTest, AWaveThatArrivesWhileARevivedPlayerWaitsForTheFightWaitsToo) {
    OpenAt(0, 1);
    BeginFight();
    Kill(levels->FirstEnemyHealth());
    Kill(levels->PlayerHealth());
    RunFrames(1);
    // Starts the wait for the next wave while the player is still down. The revival falls into
    // that wait, so the wave arrives when nobody has yet resumed the fight.
    levels->NotifyKOScreenComplete();
    levels->RevivePlayer();
    ASSERT_TRUE(RunUntil([this] { return levels->CurrentWaveIndex() == 1; }, 3));
    const Handle<Health> next = levels->FirstEnemyHealth();
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->Sibling<LineFollower>()->IsEnabled()) << "it fights a player who cannot yet";
    levels->ActivateCombatants();
    EXPECT_TRUE(next->Sibling<LineFollower>()->IsEnabled());
}

TEST_F(LevelManagerTest, EachWaveBringsItsOwnFoesAWhileAfterTheLastKnockOut) {
    OpenAt(0, 1);
    BeginFight();
    for (const std::string foe : {"Scout", "Brawler", "Chief"}) {
        EXPECT_EQ(levels->FirstEnemyName(), foe);
        EXPECT_EQ(levels->LiveEnemies().size(), 1u) << foe;
        KnockOutEnemy();
        // The wait is two seconds: nobody has come after 1.9 s, and the next foe is there by 2.1
        // s. After the last foe the level ends instead.
        RunSeconds(1.9f);
        EXPECT_TRUE(levels->LiveEnemies().empty()) << "the next wave waits two seconds after " << foe;
        RunSeconds(0.2f);
    }
    EXPECT_EQ(TakeTrace(), "wave0 started kill wave1 kill wave2 kill complete ");
}

TEST_F(LevelManagerTest, ALaterWaveKeepsClearOfAPlayerOnItsSpawnPoint) {
    OpenAt(0, 1);
    BeginFight();
    SceneObject& player = levels->PlayerHealth()->Object();
    // Puts the player on the spot where the first foe appeared, so that the next one would
    // otherwise be spawned on top of it.
    player.SetPosition(levels->FirstEnemyHealth()->Object().Position());
    KnockOutEnemy();
    ASSERT_TRUE(RunUntil([this] { return levels->CurrentWaveIndex() == 1; }, 3));
    EXPECT_GT(std::abs(levels->FirstEnemyHealth()->Object().Position().x - player.Position().x), 2);
}

TEST_F(LevelManagerTest, AFoeWhosePointIsMissingStandsOnTheFirstOrInTheMiddleWhenThereIsNone) {
    // The foe asks for a point called Nowhere. With the usual registry it gets the first point, at
    // x = 2; with an empty registry it gets the origin.
    const std::pair<const char*, Vec3> cases[] = {{"SpawnPoints", Vec3(2, 0, 0)}, {"NoPoints", Vec3(0)}};
    for (const auto& [registry, expected] : cases) {
        // Both cases add the empty registry to the scene; they differ only in the one that
        // _spawnRegistry names. Doubled braces are literal for fmt.
        WriteAsset("scenes/Astray.json", fmt::format(R"({{"extends": "scenes/Campaign", "patch": {{
            "MenuAim": {{"children": {{"NoPoints": {{"components": {{"SpawnPointRegistry": {{}}}}}}}}}},
            "Levels": {{"components": {{"LevelManager": {{"_spawnRegistry": "{}",
                "_worlds": [{{"Levels": [{{"Enemies": [{{"EnemyPrefab": "fighters/Enemy", "SpawnPointName": "Nowhere"}}]}}]}}]}}}}}}}}}})",
                                                     registry));
        Open("Astray");
        ASSERT_TRUE(levels->FirstEnemyHealth()) << registry;
        EXPECT_EQ(levels->FirstEnemyHealth()->Object().Position(), expected) << registry;
    }
}

TEST_F(LevelManagerTest, TheGizmosShowWhereEachSpawnPointIsAndWhichWayItFaces) {
    Open();
    Gizmos gizmos;
    World::Current().DrawGizmos(gizmos);
    const auto points = World::Current().FindFirst<SpawnPointRegistry>()->GetAll();
    ASSERT_EQ(points.size(), 3u);
    for (const auto point : points) {
        const Vec3 at = point->Position();
        // The facing is a line that starts at the point and runs 0.5 forward.
        EXPECT_TRUE(std::ranges::any_of(gizmos.Segments(), [&](const Gizmos::Segment& segment) {
            return segment.from == at && glm::distance(segment.to, at + point->Forward() * 0.5f) < 1e-4f;
        })) << point->Name();
        // A segment belongs to the ball if both its ends lie 0.2 from the point. The facing line
        // starts at the centre, so it is not counted.
        const auto onTheBall = [&](Vec3 end) { return std::abs(glm::distance(end, at) - 0.2f) < 1e-4f; };
        EXPECT_GE(std::ranges::count_if(
                      gizmos.Segments(),
                      [&](const auto& segment) { return onTheBall(segment.from) && onTheBall(segment.to); }),
                  8)
            << point->Name() << " has a ball round it";
    }
}

TEST_F(LevelManagerTest, ALevelsOwnBoundsHoldItsFightersInPlaceOfTheirOwn) {
    const std::string foe = R"({"EnemyPrefab": "fighters/Enemy", "SpawnPointName": "Near",
                                "DifficultyOverride": {"Aggression": 0}})";
    WriteAsset("scenes/Fenced.json", R"({"extends": "scenes/Campaign", "patch": {"Levels": {"components": {
        "LevelManager": {"_worlds": [{"Levels": [{"OverrideMovementBounds": true,
            "PlayerMovementBounds": {"MinX": -1.5, "MaxX": 1.5, "MaxY": 2},
            "EnemyMovementBounds": {"MinX": -2.5, "MaxX": 3, "MaxY": 1.5},
            "Mode": "Waves", "Waves": [{"Enemies": [)" +
                                         foe + R"(]}, {"Enemies": [)" + foe + "]}]}]}]}}}}}");
    Open("Fenced");
    BeginFight();
    // Each stroke reaches far beyond the level's corner, and well within the fighter's own bounds of 4 and 6.
    const auto farthest = [this](Handle<Health> fighter, Vec3 stroke) {
        SceneObject& body = fighter->Object();
        // The points are offsets from the body, whose position is handed to Begin as the place
        // where the path starts.
        const std::vector<Vec3> points{Vec3(0), stroke};
        body.Get<LineFollower>()->Begin(std::make_unique<LinePath>(points), points, RIGHT_HAND, body.Position());
        Vec3 reached = body.Position();
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            // Keeps the extreme of each axis over all frames, in x towards the side of the stroke,
            // so a fighter that falls or drifts back afterwards does not hide how far it got.
            reached = {stroke.x < 0 ? std::min(reached.x, body.Position().x) : std::max(reached.x, body.Position().x),
                       std::max(reached.y, body.Position().y), 0};
        }
        return reached;
    };
    EXPECT_LT(glm::distance(farthest(levels->PlayerHealth(), {-3.5f, 4, 0}), Vec3(-1.5f, 2, 0)), 0.01f);
    EXPECT_LT(glm::distance(farthest(levels->FirstEnemyHealth(), {3.5f, 4, 0}), Vec3(3, 1.5f, 0)), 0.01f);
    KnockOutEnemy();
    // Past the two-second wait, so the foe measured next belongs to the second wave.
    RunSeconds(2.1f);
    ASSERT_TRUE(levels->FirstEnemyHealth());
    EXPECT_LT(glm::distance(farthest(levels->FirstEnemyHealth(), {3.5f, 4, 0}), Vec3(3, 1.5f, 0)), 0.01f)
        << "a later wave's foe is held as well";
}

TEST_F(LevelManagerTest, ProgressIsSavedAndWrapsWithOneReplay) {
    Open();
    Advance();
    // Opens a store of its own on the same folder, so it sees what has reached the disk and not
    // what the app holds in memory.
    const PreferenceStore disk(DataFolder());
    EXPECT_EQ(std::pair(disk.GetInt(LevelManager::PREF_WORLD), disk.GetInt(LevelManager::PREF_LEVEL)), std::pair(0, 1))
        << "a kill now would find the next level written";
    Open();
    EXPECT_EQ(Place(), std::pair(0, 1));
    // World 0 has two levels and world 1 has one. From 0, 1 the progress goes to 1, 0 and wraps to
    // 0, 0; the first level then comes once more before 0, 1 follows.
    for (const auto& expected : {std::pair{1, 0}, {0, 0}, {0, 0}, {0, 1}}) {
        Advance();
        EXPECT_EQ(Place(), expected);
    }
    // Five advances have been made by now, one of them the replay, and four are counted.
    EXPECT_EQ(MonetizationPreferences::TotalLevelsCompleted.Get(), 4);
    // One player and one foe, hidden ones included: the levels left behind have taken their
    // fighters with them.
    EXPECT_EQ(World::Current().FindAll<Health>(Search::IncludeInactive).size(), 2u);

    // One more would overflow an int, so the count has to stop at its maximum.
    MonetizationPreferences::TotalLevelsCompleted.Set(std::numeric_limits<int>::max());
    Advance();
    EXPECT_EQ(MonetizationPreferences::TotalLevelsCompleted.Get(), std::numeric_limits<int>::max()) << "full, it stays";
}

TEST_F(LevelManagerTest, StrayProgressStillGivesALevel) {
    using Indices = std::pair<int, int>;
    // A saved level outside an existing world gives that world's first level, so 1, 9 becomes 1,
    // 0. If the world itself does not exist, the saved level is ignored too: 7, 1 becomes 0, 0 and
    // not 0, 1.
    for (const auto& [saved, expected] :
         {std::pair<Indices, Indices>{{1, 9}, {1, 0}}, {{1, -1}, {1, 0}}, {{7, 1}, {0, 0}}, {{-1, 1}, {0, 0}}}) {
        OpenAt(saved.first, saved.second);
        EXPECT_EQ(Place(), expected);
        EXPECT_TRUE(levels->FirstEnemyHealth());
    }
}

TEST_F(LevelManagerTest, ANewPlayerStartsOnTheLevelThatTheSceneNamesAndStrayProgressGoesBackThere) {
    WriteAsset("scenes/Started.json", R"({"extends": "scenes/Campaign", "patch": {"Levels": {"components": {
        "LevelManager": {"_startWorldIndex": 0, "_startLevelIndex": 1}}}}})");
    Open("Started");
    EXPECT_EQ(Place(), std::pair(0, 1)) << "with nothing saved";
    // World 7 does not exist, so the scene's own start of 0, 1 applies. The place 1, 0 does exist
    // and wins over that start.
    for (const auto& [saved, expected] : {std::pair{std::pair{7, 0}, std::pair{0, 1}}, {{1, 0}, {1, 0}}}) {
        Prefs().SetInt(LevelManager::PREF_WORLD, saved.first);
        Prefs().SetInt(LevelManager::PREF_LEVEL, saved.second);
        Open("Started");
        EXPECT_EQ(Place(), expected) << "with " << saved.first << ", " << saved.second << " saved";
    }
}

TEST_F(LevelManagerTest, ANewSelectionSwapsThePlayerUntilTheFightBegins) {
    Open();
    const auto roster = CharacterRoster::Instance();
    const Handle<Health> replaced = levels->PlayerHealth();
    // Unlocking also selects the character, so no call to Select is needed for the swap.
    roster->Unlock(roster->All()[1]);
    RunFrames(1);
    EXPECT_FALSE(replaced) << "the fighter that was swapped out is left in the world";
    EXPECT_EQ(levels->PlayerHealth()->MaxHealth(), 300);
    EXPECT_EQ(levels->PlayerHealth()->Sibling<CombatController>()->AttackDamage(), 50);
    // The foe was set up facing the old player and has to be pointed at the new one.
    EXPECT_EQ(levels->FirstEnemyHealth()->Sibling<EnemyFacer>()->Target(), &levels->PlayerHealth()->Object());

    BeginFight();
    // During a fight a selection must not replace the fighter.
    roster->Select(roster->All()[0]);
    EXPECT_EQ(levels->PlayerHealth()->MaxHealth(), 300);

    // Won, and on to the next level: its fight has not begun.
    Kill(levels->FirstEnemyHealth());
    Advance();
    EXPECT_FALSE(levels->FirstEnemyHealth()->Sibling<LineFollower>()->IsEnabled()) << "its foe waits";
    roster->Select(roster->All()[0]);
    RunFrames(1);
    EXPECT_EQ(levels->PlayerHealth()->MaxHealth(), 100);
}

TEST_F(LevelManagerTest, ADeathInTheFrameOfATeardownDoesNotCount) {
    Open();
    BeginFight();
    TakeTrace();
    const Handle<Health> fighters[] = {levels->FirstEnemyHealth(), levels->PlayerHealth()};
    // The fighters are still there when this returns, since they go in the frames that follow.
    // Their deaths in between must reach neither the trace nor the new level.
    levels->RestartLevel();
    for (const auto fighter : fighters) Kill(fighter);
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_TRUE(levels->PlayerHealth());
}

TEST_F(LevelManagerTest, AKnockOutThatFellsThePlayerInTheSameFrameIsADefeat) {
    Open();
    // In level 0 two foes are knocked out first, so that the double fall comes with the last one
    // and would otherwise complete it. In level 1 it comes in the first wave, where the next wave
    // would otherwise follow.
    const struct {
        int level;
        int knockOutsFirst;
        const char* trace;
    } cases[] = {{0, 2, "kill kill kill died "}, {1, 0, "kill died "}};
    // The name trace hides the fixture's member here; TakeTrace still reads the member.
    for (const auto& [level, knockOutsFirst, trace] : cases) {
        SCOPED_TRACE(level);
        levels->GoToLevel(0, level);
        RunFrames(2);
        BeginFight();
        TakeTrace();
        for (int i = 0; i < knockOutsFirst; ++i) KnockOutEnemy();
        Kill(levels->FirstEnemyHealth());
        Kill(levels->PlayerHealth());
        // Longer than the five seconds after which the manager stops waiting for the overlay.
        RunSeconds(6);
        EXPECT_EQ(TakeTrace(), trace) << "neither the level's end nor its next wave comes";
    }
}

TEST_F(LevelManagerTest, ATornDownLevelLeavesNoKnockOutForTheNextToWaitFor) {
    // The second level's first wave brings nobody, so it waits for no knock-out of its own.
    WriteAsset("scenes/UnsetWave.json", R"({"extends": "scenes/Campaign", "patch": {"Levels": {"components": {
        "LevelManager": {"_worlds": [{"Levels": [
            {"Enemies": [{"EnemyPrefab": "fighters/Enemy", "SpawnPointName": "Near"}]},
            {"Mode": "Waves", "Waves": [
                {"Enemies": [{"SpawnPointName": "Near"}]},
                {"Enemies": [{"EnemyPrefab": "fighters/Enemy", "SpawnPointName": "Near"}]}]}]}]}}}}})");
    Open("UnsetWave");
    BeginFight();
    // The overlay never confirms this knock-out, so the manager is still waiting for it when the
    // level is changed. If that wait were carried over, the empty first wave could not give way to
    // the next one within 2.1 s.
    Kill(levels->FirstEnemyHealth());
    levels->GoToLevel(0, 1);
    RunFrames(2);
    TakeTrace();
    BeginFight();
    RunSeconds(2.1f);
    EXPECT_EQ(TakeTrace(), "wave0 started wave1 ");
}

TEST_F(LevelManagerTest, GoingBackToTheMenuSetsTheSameLevelUpAgainUnseen) {
    OpenAt(0, 1);
    BeginFight();
    // Kept to show that the fighters are really replaced, not merely hidden and healed.
    const Handle<Health> foe = levels->FirstEnemyHealth();
    KnockOutEnemy();
    Kill(levels->PlayerHealth());
    TakeTrace();
    levels->ReturnToMainMenu();
    RunFrames(2);
    EXPECT_FALSE(foe) << "the fight's fighters are gone";
    EXPECT_EQ(Place(), std::pair(0, 1));
    ASSERT_TRUE(levels->FirstEnemyHealth() && levels->PlayerHealth());
    EXPECT_FALSE(levels->FirstEnemyHealth()->Object().IsActiveInHierarchy());
    EXPECT_FALSE(levels->PlayerHealth()->IsDead() || levels->PlayerHealth()->Object().IsActiveInHierarchy());
    // Long enough for the overlay's five seconds to run out, had that wait outlived the fight.
    RunSeconds(6);
    EXPECT_EQ(TakeTrace(), "") << "the fight that was left neither ends nor goes on";
}

TEST_F(LevelManagerTest, TheTrainingRoomRevivesItsDeadButNotThoseOfTheNextLevel) {
    Open();
    levels->EnterTrainingRoom();
    RunFrames(2);
    BeginFight();
    const Handle<Health> dummy = levels->FirstEnemyHealth();
    Kill(dummy);
    Kill(levels->PlayerHealth());
    // Revival in the training room comes about two seconds after the death.
    RunSeconds(2.1f);
    EXPECT_FALSE(dummy->IsDead() || levels->PlayerHealth()->IsDead());
    // Neither death is reported as a kill or a defeat here, so the room cannot end like a level.
    EXPECT_EQ(TakeTrace(), "started ");
    ASSERT_TRUE(PlayerFacer::Instance());
    // The dead dummy had left the player's targets; it must return exactly once and not as a
    // duplicate.
    const auto faced = PlayerFacer::Instance()->LiveEnemies();
    EXPECT_TRUE(faced.size() == 1 && faced[0] == &dummy->Object()) << "the player turns to the dummy again";
    EXPECT_EQ(levels->FirstEnemyHealth(), dummy) << "the level counts the dummy among its foes again";
    EXPECT_TRUE(dummy->Sibling<LineFollower>()->IsEnabled()) << "the dummy is back in the fight";
    EXPECT_TRUE(levels->GetPlayerFollower()->IsEnabled()) << "and so is the player";

    Kill(levels->PlayerHealth());
    // Leaves while the player's revival is still pending. Three seconds later it would have run,
    // so the follower must still be disabled and the log must hold just the one revival from
    // before.
    levels->ExitTrainingRoom();
    RunSeconds(3);
    EXPECT_FALSE(levels->GetPlayerFollower()->IsEnabled());
    EXPECT_EQ(CountLogged("player auto-revived"), 1);
}

}  // namespace
}  // namespace vantor
