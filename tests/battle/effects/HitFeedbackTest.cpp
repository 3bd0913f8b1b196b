/*
 * Runs a campaign level up to its first fight and checks what a blow sets off: slowed time,
 * bursts, camera shake and movement, haptics and limb trails. Many tests play the enemy's impact
 * effect through one helper, with or without a kill, and then read the clock, the scene's root
 * objects or the haptics that the device recorded. The time scale and fixed step are global, so
 * several tests also check that they come back to 1 and 0.02.
 */
#include <gmock/gmock.h>

#include <map>

#include "battle/camera/CameraTargetGroupController.h"
#include "battle/effects/HapticsManager.h"
#include "battle/effects/ImpactEffectController.h"
#include "battle/effects/SlowMotionController.h"
#include "battle/fighter/AnimationEventReceiver.h"
#include "battle/level/CampaignFixture.h"
#include "battle/line/AnchorPoint.h"
#include "engine/camera/CameraFollow.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/graphics/ParticleSystem.h"

namespace vantor {
namespace {

using testing::ElementsAre;

struct HitFeedbackTest : CampaignFixture {
    HitFeedbackTest() { StartFight(); }

    /// Starts the app anew on what it saved, up to the countdown of the first fight.
    void StartFight() {
        Open();
        levels->BeginCountdown();
        RunFrames(1);
    }

    SceneObject& Player() const { return levels->PlayerHealth()->Object(); }

    // Plays the effect of a blow with its contact point at UP and the player as attacker. The
    // helper itself deals no damage, so a test can repeat a kill on the same enemy.
    void Hit(bool kills) {
        SceneObject& enemy = levels->FirstEnemyHealth()->Object();
        enemy.Get<ImpactEffectController>()->PlayHitEffect(UP, kills, &Player(), &enemy);
    }
};

TEST_F(HitFeedbackTest, AnOrdinaryHitSlowsTimeOnlyOnceAClipHasArmedIt) {
    Hit(false);
    EXPECT_EQ(Time::Scale(), 1);
    Player().GetInChildren<AnimationEventReceiver>()->EnableSlowMotionOnHit();
    Hit(false);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.15f);
    // The fixed step shrinks with the scale, 0.02 x 0.15 = 0.003, which keeps the number of fixed
    // steps in a real second the same.
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.003f);

    // Long enough for the slowdown to end; the hit after it shows that the first one used up the
    // arming.
    RunSeconds(0.4f);
    Hit(false);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedStep(), 0.02f);

    AnimationEventReceiver& clips = *Player().GetInChildren<AnimationEventReceiver>();
    clips.EnableSlowMotionOnHit();
    clips.OnAttackAnimationEnd();
    Hit(false);
    EXPECT_EQ(Time::Scale(), 1) << "an attack that missed leaves the next blow at full pace";
}

TEST_F(HitFeedbackTest, SlowMotionLeavesAPauseAloneAndRecoversAfterIt) {
    SlowMotionController::Instance()->Trigger();
    // A scale of 0 is a pause. Neither a new trigger nor the slowdown already running may set time
    // going again, however long the pause lasts.
    Time::SetScale(0);
    SlowMotionController::Instance()->Trigger();
    RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 0);

    // Lifting the pause brings back the slowed scale, and the controller must still carry it up to
    // 1 from there.
    Time::SetScale(0.15f);
    RunSeconds(0.2f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HitFeedbackTest, SlowMotionLastsAndRecoversAsItsSceneSays) {
    WriteAsset("scenes/Unhurried.json", R"({"extends": "scenes/Campaign", "patch": {"SlowMotion": {"components": {
        "SlowMotionController": {"_slowTimeScale": 0.2, "_slowDuration": 1, "_recoverySpeed": 0.5}}}}})");
    // Counted in real seconds from the trigger: the scale holds 0.2 for 1 second, then rises by
    // 0.5 a second. At 1.5 seconds it is 0.2 + 0.5 x 0.5 = 0.45, and it reaches 1 at 2.6, just
    // before the last check at 2.7.
    Open("Unhurried");
    SlowMotionController::Instance()->Trigger();
    RunSeconds(0.9f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    RunSeconds(0.6f);
    EXPECT_NEAR(Time::Scale(), 0.45f, 0.02f);
    RunSeconds(1.2f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HitFeedbackTest, SlowMotionEndsWithItsScene) {
    SlowMotionController::Instance()->Trigger();
    // Both values outlive the scene, so a slowdown cut off here would otherwise carry over into
    // the next one.
    World::Current().UnloadScene();
    RunFrames(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedStep(), 0.02f);
}

TEST_F(HitFeedbackTest, AHitBurstsOnTheBodyAndAtTheContactAndTheFinalBlowAddsItsOwnAndSlowsTime) {
    // Each burst by its kind, as the start of its template's name, and where it is.
    const auto bursts = [] {
        std::multimap<std::string, Vec3> found;
        for (const auto& root : World::Current().Roots()) {
            for (const char* kind : {"Hit_", "Impact_", "FinalBlow_"}) {
                if (root->Name().starts_with(kind)) found.emplace(kind, root->Position());
            }
        }
        return found;
    };
    // The body's burst is placed from the enemy's position, the contact's from the point that the
    // helper passes, so the two can be told apart.
    const Vec3 body = levels->FirstEnemyHealth()->Object().Position() + UP;
    Hit(false);
    using Burst = std::pair<const std::string, Vec3>;
    // The matcher allows no further entries, so this also proves that an ordinary hit raises no
    // final burst.
    EXPECT_THAT(bursts(), testing::UnorderedElementsAre(Burst{"Hit_", body}, Burst{"Impact_", UP}));
    EXPECT_EQ(Time::Scale(), 1);

    Hit(true);
    // Only the final burst is looked up now, because bursts of the first hit may still be in the
    // scene.
    EXPECT_EQ(bursts().count("FinalBlow_"), 1u);
    EXPECT_EQ(bursts().find("FinalBlow_")->second, body);
    // A killing blow slows time without any clip having armed it.
    EXPECT_LT(Time::Scale(), 1);
}

TEST_F(HitFeedbackTest, AHitShakesTheCameraAndTheFinalBlowShakesItHarder) {
    const auto* impulse = World::Current().FindFirst<ImpulseSource>();
    const auto shake = [impulse] { return glm::length(impulse->Displacement()); };
    EXPECT_EQ(shake(), 0);
    Hit(false);
    const float hit = shake();
    EXPECT_GT(hit, 0);
    // The first shake has to die away completely, or its remainder would count towards the second.
    RunSeconds(1);
    EXPECT_EQ(shake(), 0);
    Hit(true);
    EXPECT_GT(shake(), 2 * hit);
}

TEST_F(HitFeedbackTest, KillsMoveTheCameraAndAllOfItIsTidiedAway) {
    const auto* follow = World::Current().FindFirst<CameraFollow>();
    const Vec3 rest = follow->FollowOffset();
    const std::size_t objects = World::Current().Roots().size();
    Hit(true);
    RunSeconds(0.1f);
    // This kill lands while the camera is still displaced by the first. If the displaced offset
    // were taken for the resting one, the camera would not come back to where it began.
    Hit(true);
    RunSeconds(0.3f);
    EXPECT_LT(follow->FollowOffset().x, rest.x) << "the attacker stands on the left";
    EXPECT_GT(World::Current().Roots().size(), objects);
    EXPECT_THAT(device.haptics, ElementsAre(HapticPreset::HeavyImpact, HapticPreset::HeavyImpact));

    // Time enough for both camera moves to end and for the spawned objects to go, which brings the
    // root count back to its start.
    RunSeconds(6);
    EXPECT_EQ(follow->FollowOffset(), rest);
    EXPECT_EQ(World::Current().Roots().size(), objects);
}

TEST_F(HitFeedbackTest, TheTutorialSoftensAKillAndTheSwitchSilencesHapticsForGood) {
    // With the tutorial's state reset, a kill leaves time at full pace and gives a light impact in
    // place of the heavy one.
    TutorialState::Reset();
    Hit(true);
    EXPECT_EQ(Time::Scale(), 1);
    HapticsManager::Instance()->SetEnabled(false);
    Hit(true);
    EXPECT_THAT(device.haptics, ElementsAre(HapticPreset::LightImpact));

    // The device's record outlasts the restart, so the single entry shows that the switch was read
    // back from what was saved.
    StartFight();
    Hit(true);
    EXPECT_THAT(device.haptics, ElementsAre(HapticPreset::LightImpact)) << "the switch is off in the next run too";
}

TEST_F(HitFeedbackTest, OneTrailPlaysAtATimeUntilItsClipPutsItOut) {
    const auto playing = [&](const char* limb) {
        return Player().Find(limb)->GetInChildren<ParticleSystem>()->IsEmitting();
    };
    auto* clip = Player().GetInChildren<AnimationEventReceiver>();
    clip->ActivateLimbTrail(0);
    clip->ActivateLimbTrail(3);
    EXPECT_TRUE(!playing("Right Hand") && playing("Left Foot"));
    // The limbs are numbered 0 to 3. An index past them lights nothing but still puts out the
    // trail that was burning.
    clip->ActivateLimbTrail(4);
    EXPECT_FALSE(playing("Left Foot"));
    clip->ActivateLimbTrail(0);
    clip->DeactivateLimbTrail();
    EXPECT_FALSE(playing("Right Hand")) << "a strike's trail goes out at its mark in the clip, and at a death";
    clip->ActivateLimbTrail(3);
    clip->OnAttackAnimationEnd();
    EXPECT_FALSE(playing("Left Foot")) << "or at the end of its attack, where most clips leave it";
}

TEST_F(HitFeedbackTest, AFighterWhoseAssetNamesItsClipsReceiverLightsItsTrails) {
    SceneObject& fighter = Spawn(
        R"({"extends": "fighters/Player", "components": {"LimbTrailController": {"_animEventReceiver": "Model"}}})");
    RunFrames(1);
    const std::string_view limbs[] = {RIGHT_HAND, LEFT_HAND, RIGHT_FOOT, LEFT_FOOT};
    const auto lit = [&] {
        std::string which;
        for (const std::string_view limb : limbs) {
            which += fighter.Find(limb)->GetInChildren<ParticleSystem>()->IsEmitting() ? '1' : '0';
        }
        return which;
    };
    EXPECT_EQ(lit(), "0000") << "no trail burns before an attack";
    // The place of the 1 is the limb's index, so "0010" activates limb 2. Comparing the whole
    // string also shows that the trail before it went out.
    for (const std::string which : {"1000", "0100", "0010", "0001"}) {
        fighter.Find("Model")->Get<AnimationEventReceiver>()->ActivateLimbTrail(static_cast<int>(which.find('1')));
        EXPECT_EQ(lit(), which);
    }
}

TEST_F(HitFeedbackTest, TheCameraDropsTheFarthestOfThreeAndTakesItBackAfterAKill) {
    CameraTargetGroupController::Instance()->EnterCombatMode();
    auto* group = World::Current().FindFirst<TargetGroup>();
    // The group's last member is the farthest one; the test follows it by its handle while the
    // weights change.
    const Handle<SceneObject> farthest = group->Members().back().object;
    RunSeconds(3);
    // The member is faded out by its weight, not removed from the group.
    EXPECT_LT(group->FindMember(farthest)->weight, 0.06f);

    Kill(levels->FirstEnemyHealth());
    RunSeconds(1);
    EXPECT_EQ(group->FindMember(farthest)->weight, 1);
    // The dead enemy still counts as a member, so the group's size does not tell how many are
    // fighting.
    EXPECT_EQ(group->Members().size(), 3u);
}

}  // namespace
}  // namespace vantor
