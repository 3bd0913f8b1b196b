/*
 * Runs whole lessons in the duel: strokes are launched from the player's limbs, and the verdict is
 * read from the feedback text, the log, the sounds and the state of both fighters. `Begin` spawns
 * the overlay with steps written by `Step` and starts the lesson, after which `Launch` hands in
 * the strokes. After a success nothing is judged until the next step begins, one second later by
 * the overlay's delay, so the tests let that time pass before they go on.
 */
#include "tutorial/TutorialManager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/enemy/CombatantSpacing.h"
#include "battle/line/AnchorPoint.h"
#include "battle/line/HumanoidAnchorProvider.h"
#include "engine/core/PreferenceStore.h"
#include "engine/graphics/LineRenderer.h"
#include "support/FakeAudioOutput.h"
#include "tutorial/LessonFixture.h"

namespace vantor {
namespace {

constexpr Vec3 FORWARD_SHORT{0.8f, 0, 0};
constexpr Vec3 FORWARD_INTO_DUMMY{3, 0, 0};

class TutorialManagerTest : public LessonFixture {
protected:
    /// A step that wants a straight stroke forward from the left hand, with `more` fields.
    static std::string Step(std::string_view more = "") {
        // Doubled braces come out single. The comma is written only when there are more fields,
        // since one before the closing brace would break the JSON.
        return fmt::format(R"({{"PatternName": "horizontalstraight", "RequiredAnchor": "LeftHand",
            "RequiredDirection": "Forward", "LineRecording": "recordings/Horizontal_2"{}{}}})",
                           more.empty() ? "" : ", ", more);
    }

    // Subscribes before the lesson begins, so that no ending goes uncounted.
    void Begin(const std::vector<std::string>& steps) {
        SpawnOverlay(fmt::format("[{}]", fmt::join(steps, ", ")));
        Lesson().OnLessonEnded.Subscribe(this, [this] { ++endings; });
        Lesson().BeginTutorial(&Player<LineFollower>(), &Player<Health>(), &Enemy<Health>(), &Enemy<EnemyAI>());
    }

    // Dereferences the instance, so an overlay has to be spawned before this is called.
    static TutorialManager& Lesson() { return *TutorialManager::Instance(); }

    int endings = 0;
};

TEST_F(TutorialManagerTest, NamesTheFirstThingWrongWithAStroke) {
    // Each row puts one more thing right. The first is wrong in shape, limb and direction and is
    // told only of the shape; the second has the shape, the third the limb too, and the last
    // everything. The order of the checks is thus shape, start, direction.
    const std::tuple<std::string_view, Vec3, std::string> strokes[] = {
        {RIGHT_FOOT, UP, "Wrong shape — try again!"},
        {RIGHT_HAND, -FORWARD_SHORT, "Wrong starting point — follow the arrow!"},
        {LEFT_HAND, -FORWARD_SHORT, "Wrong direction — follow the arrow!"},
        {LEFT_HAND, FORWARD_SHORT, "Great!"},
    };
    Spawn(R"({"extends": "audio/InterfaceSounds"})");
    Begin({Step(), Step(R"("AnyDirection": true)")});
    // Drops what sounded while the lesson started, so that the list below belongs to the strokes.
    FakeAudioOutput::Current().TakeOneShots();
    for (const auto& [limb, offset, answer] : strokes) {
        Launch(Player(), limb, {offset});
        EXPECT_EQ(Feedback(), answer);
        RunSeconds(0.5f);
    }
    EXPECT_THAT(
        FakeAudioOutput::Current().TakeOneShots(),
        testing::IsSupersetOf({"not_enough_coins", "not_enough_coins", "not_enough_coins", "tutorial_complete"}))
        << "each miss has its sound, and so has the step that is passed";
    EXPECT_TRUE(Logged("Step failed — Pattern:True Anchor:False Direction:False"));

    Launch(Player(), RIGHT_FOOT, {UP});
    EXPECT_EQ(Feedback(), "Great!") << "nothing is judged between two steps";
    // With the half second at the end of the loop this passes the one-second delay, and step two
    // begins.
    RunSeconds(0.6f);
    EXPECT_TRUE(Logged("Step 2/2: Pattern=horizontalstraight Anchor=LeftHand Direction=Forward"));
    EXPECT_EQ(Feedback(), "");
    // The overlay's second spawn override is "FarMark" at x = 3; the first is null, which leaves
    // step one at the usual mark.
    EXPECT_EQ(Enemy().Position().x, 3);
    // Backwards, which failed in step one, passes here because the step takes any direction.
    Launch(Player(), LEFT_HAND, {-FORWARD_SHORT});
    EXPECT_EQ(Feedback(), "Great!");
}

TEST_F(TutorialManagerTest, ALessonWithNoMarkForAFighterLeavesItWhereItStands) {
    for (const std::string_view mark : {"_enemySpawnPoint", "_playerSpawnPoint"}) {
        SCOPED_TRACE(mark);
        // Puts both fighters at 2.5 from the middle, away from the marks at 1.6, so that staying
        // and being placed can be told apart.
        StartDuel(-2.5f, 2.5f);
        const bool dummy = mark == "_enemySpawnPoint";
        const Vec3 stands = (dummy ? Enemy() : Player()).Position();
        // Spawned by hand, since `Begin` has no way to set the manager's marks to null.
        overlay = &Spawn(fmt::format(R"({{"extends": "tutorial/Tutorial", "components": {{"TutorialManager": {{
            "_steps": [{}], "{}": null}}}}}})",
                                     Step(), mark));
        Lesson().BeginTutorial(&Player<LineFollower>(), &Player<Health>(), &Enemy<Health>(), &Enemy<EnemyAI>());
        RunFrames(2);
        EXPECT_EQ((dummy ? Enemy() : Player()).Position(), stands);
        EXPECT_NEAR((dummy ? Player() : Enemy()).Position().x, dummy ? -1.6f : 1.6f, 0.01f) << "the other is placed";
    }
}

TEST_F(TutorialManagerTest, EachStepsHandDrawsFromTheLimbThatTheStepShowsOrElseFromTheOneItWants) {
    // Both steps want the left hand, and only the second shows another limb. The loop's `limb` is
    // thus where the hand should draw from, while the stroke that passes comes from the left hand
    // each time.
    Begin({Step(), Step(R"("VisualizationAnchor": "RightFoot")")});
    for (const std::string_view limb : {LEFT_HAND, RIGHT_FOOT}) {
        SCOPED_TRACE(limb);
        ASSERT_TRUE(RunUntil([] { return !Lines().empty(); }, 1)) << "the hand shows the step's stroke";
        const Vec3 start = Lines().at(0)->Renderer()->Positions().front();
        const auto away = [&](std::string_view anchor) {
            return glm::distance(start, *Player<HumanoidAnchorProvider>().FindAnchor(anchor));
        };
        // Asks which of the four limbs is nearest instead of for an exact match, so a slight move
        // of the pose since the line began does no harm.
        EXPECT_EQ(std::ranges::min({LEFT_HAND, RIGHT_HAND, LEFT_FOOT, RIGHT_FOOT}, {}, away), limb);
        Launch(Player(), LEFT_HAND, {FORWARD_SHORT});
        // The passed step's line has to vanish, or the next round would measure it again.
        ASSERT_TRUE(RunUntil([] { return Lines().empty(); }, 1));
        RunSeconds(0.6f);
    }
}

TEST_F(TutorialManagerTest, AStepThatWantsAHitFailsAMissAndForgetsAnEarlierHit) {
    Spawn(R"({"extends": "audio/InterfaceSounds"})");
    Begin({Step(R"("RequireHitToComplete": true)"), Step()});
    // Hits the dummy, but from the wrong hand: the step fails and the damage is done all the same.
    Launch(Player(), RIGHT_HAND, {FORWARD_INTO_DUMMY});
    RunSeconds(0.6f);
    EXPECT_EQ(Enemy().Position().x, 1.6f) << "the dummy stands its ground when the player comes up to it";
    RunSeconds(0.5f);
    ASSERT_LT(Enemy<Health>().CurrentHealth(), Enemy<Health>().MaxHealth());
    EXPECT_NEAR(Player().Position().x, -1.6f, 0.01f);

    // The right stroke, but too short to hit. If the earlier hit still counted, this one would
    // pass.
    Launch(Player(), LEFT_HAND, {FORWARD_SHORT});
    RunSeconds(1.1f);
    EXPECT_EQ(Feedback(), "Hit the enemy!");
    RunSeconds(1);

    Launch(Player(), LEFT_HAND, {FORWARD_INTO_DUMMY});
    // The stroke alone does not pass the step; the hand stays until the hit lands.
    EXPECT_TRUE(IsShown("HandPointer"));
    EXPECT_TRUE(RunUntil([this] { return Feedback() == "Great!"; }, 1));
    EXPECT_FALSE(IsShown("HandPointer"));
    FakeAudioOutput::Current().TakeOneShots();
    EXPECT_TRUE(RunUntil([this] { return Logged("Step 2/2"); }, 1.1f));
    EXPECT_THAT(FakeAudioOutput::Current().TakeOneShots(), testing::Contains("tutorial_complete"));
}

TEST_F(TutorialManagerTest, TheDummyHoldsItsPoseUntilTheStrokeIsJudged) {
    Begin({Step(R"("StartingAnimationState": "DummyWindUp", "ApplyRootMotion": true)")});
    // A miss first, then a pass: either verdict lets the animation run on, and after the miss the
    // dummy is back in its pose for the second round.
    for (std::string_view limb : {RIGHT_HAND, LEFT_HAND}) {
        RunSeconds(3);
        EXPECT_EQ(Enemy<Animator>().StateName(), "DummyWindUp");
        EXPECT_EQ(Enemy<Animator>().Speed(), 0);
        // Half a unit in front of its mark at 1.6, with root motion applied. The same value in
        // both rounds shows that the shift does not add up when the step is repeated.
        EXPECT_NEAR(Enemy().Position().x, 1.1f, 0.01f);
        Launch(Player(), limb, {FORWARD_SHORT});
        RunFrames(1);
        EXPECT_EQ(Enemy<Animator>().Speed(), 1) << limb;
    }
}

TEST_F(TutorialManagerTest, NobodyDiesAndAThrownDummyStandsAgainForTheNextStep) {
    // Switched on beforehand, so that the missing hit window at the end shows that the lesson kept
    // the dummy from attacking.
    Enemy<EnemyAI>().SetEnabled(true);
    Begin({Step(R"("TriggerRagdollOnHit": true)"), Step()});
    Player<Health>().TakeDamage(1000);
    // The player loses nothing, whereas the dummy takes the damage down to a floor of 1 and is
    // thrown, with its animator off.
    Enemy<Health>().TakeDamage(1000);
    EXPECT_EQ(Player<Health>().CurrentHealth(), Player<Health>().MaxHealth());
    EXPECT_EQ(Enemy<Health>().CurrentHealth(), 1);
    EXPECT_FALSE(Enemy<Animator>().IsEnabled());

    Launch(Player(), LEFT_HAND, {FORWARD_SHORT});
    RunSeconds(10);
    EXPECT_TRUE(StandsReady(Enemy()));
    EXPECT_FALSE(Logged("Enemy hit window opened"));
}

TEST_F(TutorialManagerTest, CompletionIsStoredAtOnceAndHandsOverAfterTheBanner) {
    FakeAudioOutput& speakers = FakeAudioOutput::Current();
    Spawn(R"({"extends": "audio/InterfaceSounds"})");
    Begin({Step()});
    Launch(Player(), LEFT_HAND, {FORWARD_SHORT});
    // Just before the one-second success delay ends, so only the step's sound may have played; 0.2
    // seconds later the lesson's own has too.
    RunSeconds(0.9f);
    EXPECT_THAT(speakers.TakeOneShots(),
                testing::AllOf(testing::Contains("tutorial_complete"), testing::Not(testing::Contains("purchase"))))
        << "the step is cheered";
    RunSeconds(0.2f);
    EXPECT_THAT(speakers.TakeOneShots(), testing::Contains("purchase")) << "and so is the lesson";
    EXPECT_FALSE(TutorialManager::IsTutorialActive() || TutorialManager::ShouldShowTutorial());
    // Opens a second store on the data folder, so it finds what has been written there and not
    // what the running app merely remembers.
    EXPECT_EQ(PreferenceStore(DataFolder()).GetInt(TutorialState::TUTORIAL_DONE_KEY), 1) << "as a kill would find it";
    EXPECT_TRUE(IsShown("Congratulations"));
    EXPECT_FALSE(IsShown("SkipButton"));
    // The fighters' protection ends with the last step, while the banner still shows.
    EXPECT_FALSE(Player<Health>().GodMode);
    EXPECT_EQ(Enemy<Health>().TutorialHPFloor, 0);
    EXPECT_TRUE(Enemy<CombatantSpacing>().IsEnabled());
    EXPECT_EQ(endings, 0);
    // The lesson was completed about 1 second after the stroke and the banner lasts 3, so
    // `endings` is still 0 at 3.1 seconds and 1 at 4.1.
    RunSeconds(2);
    EXPECT_EQ(endings, 0) << "the banner stays as long as the lesson's asset says";
    RunSeconds(1);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(IsShown("Congratulations"));

    RestartApp();
    EXPECT_FALSE(TutorialManager::ShouldShowTutorial());
    TutorialManager::ResetTutorialFlag();
    RunFrames(1);
    EXPECT_EQ(PreferenceStore(DataFolder()).GetInt(TutorialState::TUTORIAL_DONE_KEY), 0) << "as a kill would find it";
    RestartApp();
    EXPECT_TRUE(TutorialManager::ShouldShowTutorial());
}

TEST_F(TutorialManagerTest, SkippingStopsAFailuresResetAndLeavesTheRestToTheCaller) {
    Begin({Step()});
    Launch(Player(), LEFT_HAND, {-FORWARD_SHORT});
    Lesson().SkipTutorial();
    RunSeconds(4);
    // The stroke backwards took the player from -1.6 to beyond -2. A reset that was still pending
    // would have brought it back within these four seconds.
    EXPECT_LT(Player().Position().x, -2);
    EXPECT_FALSE(IsShown("HandPointer") || IsShown("Hint") || TutorialManager::ShouldShowTutorial());
    EXPECT_EQ(endings, 0);
}

TEST_F(TutorialManagerTest, ALessonWithoutStepsOrFightersCompletesAtOnce) {
    SpawnOverlay();
    // There are neither steps nor fighters, and the banner is up before a single frame has run.
    Lesson().BeginTutorial(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(IsShown("Congratulations"));
}

}  // namespace
}  // namespace vantor
