/*
 * Launches attacks straight at the player's line follower, giving a limb and stroke offsets, and
 * checks the chosen animation state, the run along the stroke and the recovery afterwards. Most
 * tests start a duel with JSON overrides for the follower and its attack table, launch, let time
 * pass, then read position, animator state or log. An attack either follows its path for the
 * length of its clip or is played in place and moved by root motion. Both must end with the
 * fighter ready again, however they are cut short.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/DuelFixture.h"
#include "battle/fighter/CombatantActivator.h"
#include "battle/line/AnchorPoint.h"
#include "engine/core/Guard.h"

namespace vantor {
namespace {

using LineFollowerTest = DuelFixture;

// Pattern rows are tried before the limb's own rows, and a row naming pattern, limb and direction
// beats one naming pattern and limb, which beats one naming the pattern alone. The table holds
// competing rows for the same strokes, so a wrong order of preference shows up as a different
// state.
TEST_F(LineFollowerTest, TheMostSpecificMappingChoosesTheState) {
    StartDuel(-1.6f, 1.6f, R"({"LineFollower": {"_attacks": {"extends": "fighters/Attacks",
        "_patternMappings": [
            {"PatternName": "HorizontalStraight", "AnimationStateName": "FlurryLeft"},
            {"PatternName": "HorizontalStraight", "AnchorName": "Right Hand", "AnimationStateName": "JabRight"},
            {"PatternName": "HorizontalStraight", "AnchorName": "Right Hand", "Direction": "Forward",
             "AnimationStateName": "LungePunchRight"},
            {"PatternName": "VerticalStraight", "Direction": "Up", "AnimationStateName": "FlipKickLeft"},
            {"PatternName": "VerticalStraight", "AnchorName": "Left Hand", "Direction": "Down"},
            {"PatternName": "VerticalStraight", "AnchorName": "Right Hand", "Direction": "Down"}],
        "_anchorMappings": [
            {"AnchorName": "Right Hand", "AnimationStateName": "UppercutRight"},
            {"AnchorName": "Right Hand", "AnimationStateName": "SweepRight"},
            {"AnchorName": "Left Hand", "AnimationStateName": "JabLeft", "ExtraAnimationStateNames": ["SweepLeft"]}]}}})");
    const auto stateFor = [](std::string_view anchor, Vec3 offset) {
        // The state is read with no frame in between, so the launch itself must switch the
        // animator.
        Launch(Player(), anchor, {offset});
        return Player<Animator>().StateName();
    };
    EXPECT_EQ(stateFor(RIGHT_HAND, RIGHT), "LungePunchRight");
    // Leftwards is Backward for this fighter, so the Forward row drops out and the row for pattern
    // and limb decides.
    EXPECT_EQ(stateFor(RIGHT_HAND, -RIGHT), "JabRight");
    EXPECT_EQ(stateFor(LEFT_FOOT, RIGHT), "FlurryLeft");
    // The FlipKickLeft row names a direction but no limb and does not win here. The move falls to
    // the limb's rows, where the first one for the right hand decides. The downward stroke below
    // does match a pattern row, but one without a state, and there the last of the limb's rows
    // decides.
    EXPECT_EQ(stateFor(RIGHT_HAND, UP), "UppercutRight");
    EXPECT_EQ(stateFor(RIGHT_HAND, -UP), "SweepRight")
        << "a row without a state leaves the move to the limb's default, its last row";
    EXPECT_TRUE(Logged("Pattern:VerticalStraight Anchor:Right Hand Dir:Up State:UppercutRight FollowPath:False"));

    std::set<std::string> alternatives;
    // The choice among a limb's states varies from launch to launch. Were both equally likely, 30
    // launches would miss one of them about twice in 2^30 runs.
    for (int i = 0; i < 30; ++i) alternatives.insert(stateFor(LEFT_HAND, UP));
    EXPECT_EQ(alternatives, (std::set<std::string>{"JabLeft", "SweepLeft"}));

    // The loop may have left the animator in JabLeft, which would let the next check pass without
    // a switch of state.
    Player<Animator>().CrossFade("Idle", 0);
    EXPECT_EQ(stateFor(LEFT_HAND, -UP), "JabLeft") << "a row without a state leaves the move to the limb's";
    Player<Animator>().CrossFade("Idle", 0);
    // A rise of 0.4 over 1 is neither horizontal nor vertical here, and the left foot has no row
    // of its own. No state is chosen, so the animator stays in the Idle set just before.
    EXPECT_EQ(stateFor(LEFT_FOOT, {1, 0.4f, 0}), "Idle");
    EXPECT_TRUE(Logged("Pattern:none Anchor:Left Foot Dir:Forward State:default FollowPath:True"));

    // With the inversion a stroke to the right reads as Backward, so the only row, which asks for
    // Backward, matches it.
    StartDuel(-1.6f, 1.6f, R"({"LineFollower": {"_invertHorizontalDirection": true, "_attacks": {
        "extends": "fighters/Attacks", "_patternMappings": [{"PatternName": "HorizontalStraight",
        "AnchorName": "Right Hand", "Direction": "Backward", "AnimationStateName": "LungePunchRight"}]}}})");
    EXPECT_EQ(stateFor(RIGHT_HAND, RIGHT), "LungePunchRight") << "a fighter that reads strokes mirrored";
}

TEST_F(LineFollowerTest, ARunLastsAsLongAsItsClipAndKeepsToTheGroundAndTheBounds) {
    StartDuel(0, 3, R"({"LineFollower": {"_groundClearance": 0.05, "_attacks": {"extends": "fighters/Attacks",
        "_clipDurations": [{"AnimationStateName": "BackKickLeft", "DurationSeconds": 0.4}]}},
        "MovementBounds": {"_minX": -3}})");
    int completions = 0;
    Player<LineFollower>().OnPathCompleted.Subscribe(this, [&] { ++completions; });

    // The stroke dips below the ground and leaves the fighter's plane. Halfway through the 0.4 s
    // clip the fighter must be at half of the 4 units, lifted to the clearance of 0.05 and still
    // at z = 0.
    Launch(Player(), LEFT_FOOT, {{-4, -0.3f, 0.2f}});
    RunSeconds(0.2f);
    EXPECT_LT(glm::distance(Player().Position(), Vec3(-2, 0.05f, 0)), 0.01);
    RunSeconds(0.18f);
    // After 0.38 s the run would be at about -3.8, but the bound holds the fighter at -3. Reaching
    // the bound does not end the run: it completes only once the 0.4 s are over.
    EXPECT_EQ(Player().Position().x, -3);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.04f);
    EXPECT_EQ(completions, 1);

    // The table lists a duration for the left kick alone, so the right one has none to fit its run
    // to and must say so in the log.
    Launch(Player(), RIGHT_FOOT, {{-4, 0, 0}});
    EXPECT_TRUE(Logged("No clip duration for 'BackKickRight'"));
}

// A stroke longer than the longest run is followed only as far as the longest goes, and the run ends there.
TEST_F(LineFollowerTest, ARunLongerThanTheLongestEndsWhereTheLongestDoes) {
    StartDuel(0, 6, R"({"LineFollower": {"_maxPathLength": 2, "_attacks": {"extends": "fighters/Attacks",
        "_clipDurations": [{"AnimationStateName": "BackKickLeft", "DurationSeconds": 0.4}]}}})");
    int completions = 0;
    Player<LineFollower>().OnPathCompleted.Subscribe(this, [&] { ++completions; });

    Launch(Player(), LEFT_FOOT, {{-4, 0, 0}});
    // The run of 2 units is spread over the 0.4 s clip and is over by 0.42 s, with the fighter at
    // x = -2 rather than at the stroke's end, -4.
    RunSeconds(0.42f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(Player().Position().x, -2, 0.01f);
}

// Each row names one unknown state in a different field. The error must carry the path of that
// field, index included, so that a long table can be corrected from the message alone.
TEST_F(LineFollowerTest, AnAttackTableRefusesAStateThatTheClipsLackInAnyOfItsRows) {
    const std::pair<const char*, const char*> rows[] = {
        {R"("_patternMappings": [{"PatternName": "Oval", "AnimationStateName": "Jabb"}])",
         "_patternMappings[0].AnimationStateName"},
        {R"("_anchorMappings": [{"AnchorName": "Right Hand", "AnimationStateName": "Jabb"}])",
         "_anchorMappings[0].AnimationStateName"},
        {R"("_anchorMappings": [{"AnchorName": "Right Hand", "AnimationStateName": "JabRight",
            "ExtraAnimationStateNames": ["JabLeft", "Jabb"]}])",
         "_anchorMappings[0].ExtraAnimationStateNames[1]"},
        {R"("_clipDurations": [{"AnimationStateName": "Jabb", "DurationSeconds": 0.3}])",
         "_clipDurations[0].AnimationStateName"}};
    for (const auto& [row, field] : rows) {
        EXPECT_THAT(
            [&] {
                // Loading the duel is what reads the table, so the refusal comes from here, before
                // there is an attack.
                StartDuel(
                    -1.6f, 1.6f,
                    fmt::format(R"({{"LineFollower": {{"_attacks": {{"extends": "fighters/Attacks", {}}}}}}})", row));
            },
            testing::ThrowsMessage<AssetError>(testing::HasSubstr(std::string(field) + ": ")))
            << row;
    }
}

TEST_F(LineFollowerTest, AnAttackInPlaceCompletesAtOnceAndMovesByRootMotion) {
    StartDuel(0, 5);
    bool completed = false;
    // Must be subscribed before the launch, because an attack in place reports completion during
    // the launch itself.
    Player<LineFollower>().OnPathCompleted.Subscribe(this, [&] { completed = true; });
    Launch(Player(), RIGHT_HAND, {-UP});
    EXPECT_TRUE(completed);
    EXPECT_FALSE(Player<LineFollower>().IsAttacking());
    RunSeconds(1.5f);
    // The path is already over, so this travel can come only from the clip.
    EXPECT_GT(Player().Position().x, 0.5f);
    EXPECT_TRUE(StandsReady(Player()));
}

TEST_F(LineFollowerTest, AnAttackInPlaceBegunOnTheWayEndsTheRun) {
    StartDuel(0, 5);
    Launch(Player(), RIGHT_HAND, {RIGHT * 3.0f});
    // The run must be under way but far from its end, or the second launch would have nothing to
    // interrupt.
    RunFrames(5);
    ASSERT_TRUE(Player<LineFollower>().IsAttacking());
    Launch(Player(), RIGHT_HAND, {-UP});
    EXPECT_FALSE(Player<LineFollower>().IsAttacking());
    const float stoppedAt = Player().Position().x;
    RunFrames(5);
    // Leaves room for a little root motion from the new clip, but not for the rest of the 3 unit
    // run.
    EXPECT_LT(Player().Position().x - stoppedAt, 0.2f) << "the new stroke's path carries it no further";
}

TEST_F(LineFollowerTest, AnAttackInPlaceBegunInTheAirComesDownWithTheFighter) {
    StartDuel(0, 5);
    Player().SetPosition({0, 2, 0});
    Launch(Player(), RIGHT_HAND, {-UP});
    RunSeconds(0.3f);
    // From y = 2 the fighter must have dropped more than half a unit while the attack is still
    // fresh, so playing a clip must not suspend its fall.
    EXPECT_LT(Player().Position().y, 1.5f) << "it hangs in the air through its attack";
}

TEST_F(LineFollowerTest, AClipThatOutlastsItsRunCarriesTheFighterOnByRootMotion) {
    // A format string with one slot, for the clip's duration, hence the doubled braces. The empty
    // pattern list leaves the choice to the limb's row, which makes the roundhouse follow its
    // path.
    constexpr auto ROUNDHOUSE = R"({{"LineFollower": {{"_attacks": {{"extends": "fighters/Attacks",
        "_patternMappings": [],
        "_anchorMappings": [{{"AnchorName": "Right Foot", "AnimationStateName": "RoundhouseRight",
            "FollowPath": true}}],
        "_clipDurations": [{{"AnimationStateName": "RoundhouseRight", "DurationSeconds": {}}}]}}}}}})";
    const std::pair<float, std::function<void()>> endings[] = {
        {0.16f, [] {}},                                                  // a run shorter than the clip's travel
        {0.45f, [] { Player<CombatantActivator>().SetActive(false); }},  // a run cut short
    };
    for (const auto& [duration, end] : endings) {
        StartDuel(0, 5, fmt::format(ROUNDHOUSE, duration));
        // Stays NaN if completion is never reported, which the assertion below tells apart from a
        // real position. A run cut short must report completion too.
        float runEnd = NAN;
        Player<LineFollower>().OnPathCompleted.Subscribe(this, [&] { runEnd = Player().Position().x; });
        Launch(Player(), RIGHT_FOOT, {RIGHT});
        RunSeconds(0.1f);
        end();
        RunSeconds(1);
        ASSERT_FALSE(std::isnan(runEnd)) << duration;
        // The listed duration sets only how long the run lasts; the clip plays on after it, and
        // its root motion must take over from where the run ended.
        EXPECT_GT(Player().Position().x - runEnd, 0.3f) << duration;
    }
}

// Its clip's end event hands the fighter back: a clip with travel that it plays afterwards carries it nowhere.
TEST_F(LineFollowerTest, AFighterIsCarriedByNoClipOnceItsAttackHasEnded) {
    // One attack in place and one along a path, since the two come to root motion by different
    // ways.
    const std::pair<std::string_view, Vec3> attacks[] = {{RIGHT_HAND, -UP}, {RIGHT_FOOT, RIGHT}};
    for (const auto& [limb, offset] : attacks) {
        StartDuel(0, 5);
        Launch(Player(), limb, {offset});
        RunSeconds(2.5f);
        ASSERT_TRUE(StandsReady(Player())) << limb;
        const float x = Player().Position().x;
        // This clip has travel of its own, so the fighter would drift if the attack had left root
        // motion switched on.
        Player<Animator>().CrossFade("DummyWindUp", 0);
        RunSeconds(1);
        EXPECT_NEAR(Player().Position().x, x, 0.01f) << limb;
    }
}

TEST_F(LineFollowerTest, AFighterRecoversFromWhateverCutsItsAttackShort) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"nothing", [] {}},
        {"a hit", [] { Player<Health>().TakeDamage(1); }},
        {"being switched off", [] { Player<CombatantActivator>().SetActive(false); }},
        {"being stopped", [] { Player<LineFollower>().StopImmediate(); }},
        {"another attack", [] { Launch(Player(), LEFT_HAND, {-UP}); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        // The moments spread from the launch itself to late in the attack, so an interruption can
        // meet the run, the clip after it, or a fighter already recovering.
        for (float moment : {0.0f, 0.2f, 0.5f, 0.7f, 0.95f}) {
            StartDuel();
            Launch(Player(), RIGHT_FOOT, {{2, 3, 0}, {5.5f, 5, 0}});
            RunSeconds(moment);
            interrupt();
            RunSeconds(2.5f);
            EXPECT_TRUE(StandsReady(Player())) << "after " << name << " at " << moment;
        }
    }
    // Recovery must come from the attack's own ending or from the interruption, not from a time
    // limit running out.
    EXPECT_FALSE(Logged("timed out"));
}

TEST_F(LineFollowerTest, AFighterStoppedOnItsWayStaysWhereItWasStopped) {
    StartDuel();
    Launch(Player(), RIGHT_FOOT, {{2, 3, 0}, {5.5f, 5, 0}});
    RunSeconds(0.3f);
    const float x = Player().Position().x;
    RunFrames(1);
    // An exact comparison is enough: a single frame of the run must change x. Without this check
    // the test would also pass for a fighter that never set out.
    ASSERT_NE(Player().Position().x, x) << "on its way";
    ASSERT_GT(Player<CombatController>().EffectivePriority(), 0) << "with its blow on";
    Player<LineFollower>().StopImmediate();
    EXPECT_EQ(Player<CombatController>().EffectivePriority(), 0) << "its blow lands nothing after the stop";
    const float stoppedAt = Player().Position().x;
    // Long enough for leftover path movement or root motion to show, had the stop ended only one
    // of them.
    RunSeconds(0.5f);
    EXPECT_NEAR(Player().Position().x, stoppedAt, 0.01f);
}

TEST_F(LineFollowerTest, RefusesLengthsAndSpeedsThatNoRunCanKeepTo) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("_minPathLength": 3, "_maxPathLength": 2)", "_maxPathLength: is below the minimum"},
        {R"("_minTraversalSpeed": 0)", "_minTraversalSpeed: must be positive"},
        {R"("_minTraversalSpeed": 5, "_maxTraversalSpeed": 4)", "_maxTraversalSpeed: is below the minimum"},
    };
    for (const auto& [fields, complaint] : cases) {
        // The complaint names the field at fault. For a pair of limits that is the maximum, even
        // though the minimum could be blamed as well.
        EXPECT_THAT(RefusalOf("LineFollower", fields), testing::HasSubstr(complaint)) << fields;
    }
    // Every run as long, or as fast, as the next.
    EXPECT_EQ(RefusalOf("LineFollower", R"("_minPathLength": 2, "_maxPathLength": 2)"), "");
    EXPECT_EQ(RefusalOf("LineFollower", R"("_minTraversalSpeed": 4, "_maxTraversalSpeed": 4)"), "");
}

}  // namespace
}  // namespace vantor
