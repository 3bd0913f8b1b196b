/*
 * Stages single clashes between ball-shaped fighters built from inline JSON. A test opens a hit
 * window with BeginAttack, moves one ball so that it starts to overlap another, and reads the
 * outcome from lost health, the log or the fake audio output. Overlaps are noticed as frames run,
 * so a move has to be followed by some. The default fighter has 100 health and deals 25, and the
 * expected counts rest on that.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "battle/BattleTypes.h"
#include "battle/fighter/AnimationEventReceiver.h"
#include "battle/fighter/CombatController.h"
#include "battle/fighter/Health.h"
#include "battle/fighter/RagdollBone.h"
#include "progression/TutorialState.h"
#include "support/EngineTest.h"
#include "support/FakeAudioOutput.h"

namespace vantor {
namespace {

/// Fighters that are a single ball each.
class CombatTest : public EngineTest {
protected:
    CombatTest() {
        RegisterBattleTypes(types);
        TutorialState::MarkComplete();
    }

    // Doubled braces are literal in fmt; the two single pairs take x and then the multiplier. The
    // world owns the fighter, so the reference ends with its object.
    CombatController& Fighter(float x, int multiplier = 1) {
        return *Spawn(fmt::format(R"({{"position": [{}, 0, 0],
            "components": {{"Health": {{}}, "CombatController": {{"_priorityMultiplier": {}}}, "CombatantBody": {{}},
                           "ImpactEffectController": {{"_impactParticlePrefabs": ["effects/Impact_1"]}}, "SFXController": {{"extends": "audio/CombatSounds"}}}},
            "children": {{"Fist": {{"extends": "fighters/Bone"}}}}}})",
                                  x, multiplier))
                    .Get<CombatController>();
    }

    // The fighter jumps rather than sweeps, so it meets what is at x and nothing on the way there.
    void MoveTo(CombatController& fighter, float x) {
        fighter.Object().SetPosition(RIGHT * x);
        RunFrames(3);
    }

    // Holds only for blows of 25 against a full health of 100: with 75 left it gives 1.
    static int HitsTaken(const CombatController& fighter) {
        return static_cast<int>((100 - fighter.Sibling<Health>()->CurrentHealth()) / 25);
    }
};

TEST_F(CombatTest, AClashGoesToThePriorityAndThenToTheEarlierWindow) {
    // Priority is the window's number times the multiplier: 3 beats 2, but loses to 2 times 2. A
    // multiplier of 0 does not wipe a priority out, since 2 still beats 1. On a tie, a head start
    // of one frame wins for the first; with no head start both are hit. Number 0 deals no blow.
    const struct {
        int first, second, secondMultiplier, framesBetween, firstTakes, secondTakes;
    } cases[] = {
        {0, 0, 1, 1, 0, 0}, {0, 1, 1, 1, 1, 0}, {1, 2, 1, 1, 1, 0}, {3, 2, 1, 1, 0, 1},
        {3, 2, 2, 1, 1, 0}, {1, 2, 0, 1, 1, 0}, {2, 2, 1, 1, 0, 1}, {2, 2, 1, 0, 1, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        CombatController& first = Fighter(0);
        CombatController& second = Fighter(5, test.secondMultiplier);
        first.BeginAttack(test.first);
        RunFrames(test.framesBetween);
        second.BeginAttack(test.second);
        MoveTo(second, 0.5f);
        EXPECT_EQ(HitsTaken(first), test.firstTakes);
        EXPECT_EQ(HitsTaken(second), test.secondTakes);
        first.Object().Destroy();
        second.Object().Destroy();
        RunFrames(1);
    }
}

TEST_F(CombatTest, ANewRagdollRootHandsItsBonesToTheFighter) {
    CombatController& fighter = Fighter(0);
    SceneObject& skeleton = Spawn(R"({"children": {"Shin": {"extends": "fighters/Bone"}}})");
    const RagdollBone& shin = *skeleton.Find("Shin")->Get<RagdollBone>();
    EXPECT_FALSE(shin.Owner);
    fighter.SetRagdollRoot(&skeleton);
    EXPECT_EQ(shin.Owner.Get(), static_cast<ICombatant*>(&fighter));
}

TEST_F(CombatTest, AWindowLandsOnceAndOnlyOnEnteringTheLivingAndATriggerThatIsNoBoneIsPassedOver) {
    CombatController& attacker = Fighter(0);
    CombatController& near = Fighter(0.5f);
    CombatController& far = Fighter(5);
    Spawn(R"({"position": [5, 0, 0], "components": {"RigidBody": {"isKinematic": true},
                                                    "CapsuleCollider": {"isTrigger": true}}})");  // no bone
    // Lets the overlap with near be registered before the window opens; otherwise it would count
    // as an entry and land.
    RunFrames(3);
    attacker.BeginAttack(1);
    RunFrames(3);
    EXPECT_EQ(HitsTaken(near), 0) << "they already overlapped";

    // The window is spent on far, so entering near again on the way back does no harm.
    MoveTo(attacker, 5);
    MoveTo(attacker, 0);
    EXPECT_EQ(HitsTaken(far), 1);
    EXPECT_EQ(HitsTaken(near), 0);

    // This kills far, which had 75 left. The earlier window was never ended, so the next
    // BeginAttack has to close it first. A dead far does not use up the new window, which is left
    // for near.
    far.TakeDamage(100);
    attacker.BeginAttack(1);
    EXPECT_EQ(CountLogged("Force-closing stale window."), 1);
    MoveTo(attacker, 5);
    MoveTo(attacker, 0);
    EXPECT_EQ(HitsTaken(near), 1);
}

TEST_F(CombatTest, OnlyAMissWhooshesAndAForgottenWindowTimesOut) {
    FakeAudioOutput& output = FakeAudioOutput::Current();
    CombatController& fighter = Fighter(0);
    fighter.BeginAttack(1);
    fighter.EndAttack();
    fighter.EndAttack();
    // The second EndAttack finds no window open and stays silent. Taking the sounds also empties
    // the list for the last check.
    EXPECT_EQ(output.TakeOneShots().size(), 1u);

    fighter.BeginAttack(1);
    fighter.RegisterHit();
    fighter.EndAttack();
    fighter.BeginAttack(0);
    fighter.EndAttack();
    fighter.BeginAttack(2);
    // The limit is 2 s: 1.95 s stays just inside it, and the next 0.1 s crosses it.
    RunSeconds(1.95f);
    EXPECT_EQ(fighter.AttackPriority(), 2);
    RunSeconds(0.1f);
    EXPECT_EQ(fighter.EffectivePriority(), 0);
    EXPECT_TRUE(Logged("hit window timed out after 2s"));
    EXPECT_TRUE(output.oneShots.empty());
}

TEST_F(CombatTest, AClipOpensTheWindowAndClosesItOrEndsTheAttackWhichClosesItToo) {
    FakeAudioOutput& output = FakeAudioOutput::Current();
    auto& fighter = *Spawn(R"({"components": {"Health": {}, "CombatController": {}, "AnimationEventReceiver": {},
                                              "SFXController": {"extends": "audio/CombatSounds"}}})")
                         .Get<CombatController>();
    auto& clip = *fighter.Sibling<AnimationEventReceiver>();
    for (const char* ending : {"CloseHitWindow", "OnAttackAnimationEnd"}) {
        SCOPED_TRACE(ending);
        EXPECT_TRUE(clip.CallAnimationEvent("OpenHitWindow", 2));
        EXPECT_EQ(fighter.AttackPriority(), 2);
        EXPECT_TRUE(clip.CallAnimationEvent(ending, 0));
        EXPECT_EQ(fighter.AttackPriority(), 0);
        EXPECT_EQ(output.TakeOneShots().size(), 1u) << "a miss whooshes as its window closes";
    }
    EXPECT_FALSE(Logged("timed out"));
}

TEST_F(CombatTest, ALandedBlowSoundsAndBurstsWhereTheFightersMeetAndAFinalOneSoundsForBoth) {
    using testing::ElementsAre;
    using testing::StartsWith;
    FakeAudioOutput& output = FakeAudioOutput::Current();
    CombatController& attacker = Fighter(0);
    CombatController& victim = Fighter(5);
    attacker.BeginAttack(1);
    MoveTo(victim, 0.5f);
    attacker.EndAttack();
    EXPECT_EQ(HitsTaken(victim), 1);
    EXPECT_THAT(output.TakeOneShots(), ElementsAre(StartsWith("hit_"))) << "and no whoosh for a blow that landed";
    const auto burst = std::ranges::find_if(World::Current().Roots(),
                                            [](const auto& root) { return root->Name().starts_with("Impact_"); });
    ASSERT_NE(burst, World::Current().Roots().end());
    // Halfway between the attacker at 0 and the victim at 0.5.
    EXPECT_NEAR((*burst)->Position().x, 0.25f, 0.01f);

    attacker.SetAttackDamage(75);  // exactly what is left
    attacker.BeginAttack(1);
    // The victim still overlaps the attacker from the first blow, so it must leave and enter again
    // before the new window can land.
    MoveTo(victim, 5);
    MoveTo(victim, 0.5f);
    EXPECT_TRUE(victim.IsDead());
    EXPECT_THAT(output.TakeOneShots(), ElementsAre(StartsWith("final_blow_"), StartsWith("victim_final_")));
}

}  // namespace
}  // namespace vantor
