/*
 * Checks how a fighter's health reports damage, healing, death and revival, and how its body turns
 * into a ragdoll and back. Damage enters through TakeDamage; the ragdoll follows from a death,
 * from a tutorial hit or from a direct call to the RagdollController. The switch to the ragdoll is
 * not immediate, so tests run time before they look at the bones. DuelFixture supplies the player
 * and the enemy, and the enemy is the one that suffers.
 */
#include <gmock/gmock.h>

#include "battle/DuelFixture.h"
#include "battle/fighter/RagdollController.h"
#include "battle/line/AnchorPoint.h"
#include "engine/camera/CameraProxy.h"
#include "engine/core/Guard.h"
#include "engine/physics/Collider.h"

namespace vantor {
namespace {

using testing::ElementsAre;

class HealthTest : public DuelFixture {
protected:
    // A bone's collider is a trigger while the animation drives it and solid while physics does.
    static bool IsRagdoll(SceneObject& bone) { return !bone.Get<Collider>()->IsTrigger(); }
};

TEST_F(HealthTest, ReportsWhatIsLeftAndDiesOnce) {
    // Marks a death in the same list as the health reports, so that their order is checked too.
    // Reported health stops at 0, so -1 cannot be mistaken for it.
    constexpr float DIED = -1;
    // The enemy's asset names the follower and the receiver that its health would otherwise find by itself, and the
    // lesson's floor under its health, which a lesson would otherwise set.
    StartDuel(-1.6f, 1.6f, "{}", R"({"Health": {"_lineFollower": ".", "_animEventReceiver": "Model",
        "TutorialHPFloor": 1, "TutorialRagdollOnHit": false}})");
    Health& health = Enemy<Health>();
    std::vector<float> reports;
    health.OnDamageTaken.Subscribe(this, [&](float left) { reports.push_back(left); });
    health.OnDied.Subscribe(this, [&] { reports.push_back(DIED); });

    health.SetMaxHealth(60);
    // A maximum of 0 is refused and 60 stays, so the first blow of 25 leaves 35. Reviving the
    // living reports nothing.
    health.SetMaxHealth(0);
    health.Revive();
    health.TakeDamage(25);
    EXPECT_EQ(Enemy<Animator>().StateName(), "Hit");
    // Healing stops at the maximum of 60. The blow in god mode leaves no report, and the one after
    // it stops at the lesson's floor of 1.
    health.Heal(100);
    health.GodMode = true;
    health.TakeDamage(25);
    health.GodMode = false;
    health.TakeDamage(100);
    // A negative floor does not let health fall below 0. After the death, neither another blow nor
    // healing reports anything; only Revive does.
    health.TutorialHPFloor = -5;
    health.TakeDamage(100);
    health.TakeDamage(100);
    health.Heal(10);
    health.Revive();
    EXPECT_THAT(reports, ElementsAre(35, 60, 1, 0, DIED, 60));

    EXPECT_EQ(Spawn(R"({"components": {"Health": {"_maxHealth": 250}}})").Get<Health>()->CurrentHealth(), 250)
        << "a fighter starts with all the health that its asset gives it";

    // As a health of nought is refused in play, so is it in an asset.
    EXPECT_THAT([&] { Spawn(R"({"components": {"Health": {"_maxHealth": 0}}})"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("_maxHealth: must be positive")));
}

TEST_F(HealthTest, TheLoserFliesBackInOnePieceComesToRestAndIsPutTogetherAgain) {
    const struct {
        float side;
        float scale;
        std::string_view limb;  // of an attack that the death cuts short
        Vec3 stroke;
        bool scalesTheSkeleton = false;  // rather than the model that holds it
    } cases[] = {
        {1, 1}, {-1, 1.3f}, {1, 1, RIGHT_FOOT, {0, 3, 0}}, {-1, 1, LEFT_HAND, {1, 1, 0}}, {1, 1.2f, {}, {}, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        StartDuel(-2 * test.side, 2 * test.side);
        SceneObject& model = Enemy<Animator>().Object();
        (test.scalesTheSkeleton ? *model.Find("Skeleton") : model).SetLocalScale(Vec3(test.scale));
        const auto bones = Enemy().GetAllInChildren<RagdollBone>();
        ASSERT_GE(bones.size(), 11u);
        std::vector<float> lengths;
        // A bone's local position is its offset from its parent, so its length shows whether a
        // joint has been pulled apart, whatever the model's scale.
        for (const auto* bone : bones) lengths.push_back(glm::length(bone->Object().LocalPosition()));
        if (!test.limb.empty()) Launch(Enemy(), test.limb, {test.stroke});
        RunSeconds(0.3f);
        const SceneObject& hips = bones[0]->Object();
        const float startX = hips.Position().x;

        Enemy<Health>().TakeDamage(1000);
        float worstStretch = 0;
        float lowest = 1;
        for (int frame = 0; frame < 300; ++frame) {
            RunFrames(1);
            // Starts at 1 because bone 0 is the hips, which travel freely with the body and have
            // no joint to stretch.
            for (std::size_t i = 1; i < bones.size(); ++i) {
                const SceneObject& bone = bones[i]->Object();
                worstStretch = std::max(worstStretch, std::abs(glm::length(bone.LocalPosition()) - lengths[i]));
                lowest = std::min(lowest, bone.Position().y);
            }
        }
        EXPECT_LT(worstStretch, 0.06);
        EXPECT_GT(lowest, -0.02);
        // Multiplying by the side makes flight away from the player positive in both directions.
        EXPECT_GT((hips.Position().x - startX) * test.side, 1.5);
        EXPECT_LT(hips.Position().y, 0.45);
        EXPECT_NEAR(CameraProxy::PositionOf(Enemy()).x, hips.Position().x, 0.01) << "the camera frames where it lies";

        std::vector<Vec3> resting;
        for (const auto* bone : bones) resting.push_back(bone->Object().Position());
        RunSeconds(1);
        for (std::size_t i = 0; i < bones.size(); ++i) {
            EXPECT_LT(glm::distance(bones[i]->Object().Position(), resting[i]), 0.01) << bones[i]->Object().Name();
        }

        // Brings the fighter down to the floor at the x it has reached, since Revive stands it up
        // where its own object is.
        Enemy().SetPosition(RIGHT * Enemy().Position().x);
        Enemy<Health>().Revive();
        RunSeconds(0.5f);
        EXPECT_TRUE(StandsReady(Enemy()));
        EXPECT_LT(glm::distance(hips.Position(), Enemy().Position() + UP * 0.85f * test.scale), 0.2);
        EXPECT_EQ(CameraProxy::PositionOf(Enemy()), Enemy().Position()) << "and where it stands";
        for (std::size_t i = 1; i < bones.size(); ++i) {
            EXPECT_NEAR(glm::length(bones[i]->Object().LocalPosition()), lengths[i], 1e-5);
            EXPECT_NEAR(bones[i]->Object().WorldTransform().scale.x, test.scale, 1e-3);
        }
    }
}

TEST_F(HealthTest, DisablingTheRagdollCancelsASwitchThatIsStillPending) {
    StartDuel();
    Enemy<RagdollController>().EnableRagdoll(UP);
    // Comes in the same frame as the request, before the switch to the ragdoll has happened. A
    // switch that was not cancelled would show half a second later.
    Enemy<RagdollController>().DisableRagdoll();
    RunSeconds(0.5f);
    EXPECT_FALSE(IsRagdoll(*Enemy().Find("Hips")));
    EXPECT_TRUE(StandsReady(Enemy()));
}

TEST_F(HealthTest, ATutorialHitThrowsTheLivingAndTheRagdollGoesWithItsFighter) {
    StartDuel();
    // A handle rather than a reference, because the last check asks whether the bone still exists.
    const Handle<SceneObject> hips = Enemy().Find("Hips");
    Enemy<Health>().TutorialRagdollOnHit = true;
    Enemy<Health>().TakeDamage(10);
    RunSeconds(1);
    EXPECT_TRUE(IsRagdoll(*hips));
    EXPECT_FALSE(Enemy<Health>().IsDead());

    // A second blow lands on the body where it lies, and the lesson then stands the fighter up at its next place.
    Enemy<Health>().TakeDamage(10);
    RunSeconds(1);
    // Moves the fighter's object while its bones lie elsewhere; on standing up, the hips must
    // return to 0.85 above the new place.
    Enemy().SetPosition(Enemy().Position() + RIGHT);
    Enemy<RagdollController>().DisableRagdoll();
    RunSeconds(0.5f);
    EXPECT_FALSE(IsRagdoll(*hips));
    EXPECT_LT(glm::distance(hips->Position(), Enemy().Position() + UP * 0.85f), 0.2) << "the body was left lying";

    Enemy<Health>().TakeDamage(10);
    RunSeconds(1);
    Enemy().Destroy();
    RunFrames(2);
    EXPECT_FALSE(hips);
}

}  // namespace
}  // namespace vantor
