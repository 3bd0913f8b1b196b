/*
 * Runs a whole camera rig and judges it by where objects land on the screen. The fixture spawns a
 * rig with two weighted members and a camera as its child; tests move the members, run a frame and
 * project positions through the main camera. Since the rig moves in the frame, a result is read
 * only after RunFrames. The last two tests spawn nothing more and look at the message with which
 * bad settings are refused.
 */
#include <gmock/gmock.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraFollow.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/core/Guard.h"
#include "engine/core/Screen.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

struct CameraRigTest : EngineTest {
    bool IsInView(const SceneObject& object) const {
        return Rect{Vec2(0), Screen::Size()}.Contains(Camera::Main()->WorldToScreenPoint(object.Position()));
    }

    // The rig must be declared before a and b, because members are initialised in this order and
    // both are looked up in it.
    SceneObject& rig = Spawn(R"({
        "components": {"TargetGroup": {"members": [{"object": "A", "weight": 1.5}, {"object": "B"}]},
                       "CameraFollow": {"screenY": 0.6}, "ImpulseSource": {}},
        "children": {"Camera": {"components": {"Camera": {}}}, "A": {}, "B": {}}})");
    SceneObject& a = *rig.Find("A");
    SceneObject& b = *rig.Find("B");
};

TEST_F(CameraRigTest, NoMemberLeavesThePictureHoweverFastItMoves) {
    for (const Vec2 size : {Vec2(540, 960), Vec2(450, 1000), Vec2(1280, 720)}) {
        Screen::SetSize(size);
        for (int frame = 0; frame < 90; ++frame) {
            // The member runs off to (11.6, 7.25, 0) by frame 29 and jumps back to the origin in
            // frame 30, so the rig has to cope with a sudden return as well.
            b.SetPosition(Vec3(0.4f, 0.25f, 0) * static_cast<float>(frame % 30));
            RunFrames(1);
            ASSERT_TRUE(IsInView(a) && IsInView(b)) << size.x << " wide, frame " << frame;
        }
    }
}

TEST_F(CameraRigTest, AMemberWithoutWeightIsLeftOut) {
    b.SetPosition({30, 0, 0});
    rig.Get<TargetGroup>()->FindMember(&b)->weight = 0;
    RunFrames(1);
    EXPECT_FALSE(IsInView(b));
    // With b out of the count, a alone sits at the rig's screenY of 0.6: on a 540 by 960 screen
    // that is (270, 576), met within half a pixel.
    EXPECT_LT(glm::distance(Camera::Main()->WorldToScreenPoint(a.Position()), Screen::Size() * Vec2(0.5f, 0.6f)), 0.5f);
}

TEST_F(CameraRigTest, ABodyIsFollowedOnlyWhileItIsDetached) {
    SceneObject& fighter = Spawn(R"({"components": {"CameraProxy": {"body": "Hips"}}, "children": {"Hips": {}}})");
    SceneObject& hips = *fighter.Find("Hips");
    rig.Get<TargetGroup>()->AddMember(&fighter, 1, 0.5f);
    hips.SetPosition({20, 0, 0});
    RunFrames(1);
    EXPECT_FALSE(IsInView(hips));
    // Detaching keeps the world position, so the hips are still at x = 20 and only the change of
    // parent brings them into view.
    hips.SetParent(nullptr);
    RunFrames(1);
    EXPECT_TRUE(IsInView(hips));
}

TEST_F(CameraRigTest, EachShakeJoltsAndDiesAwayEvenInAPause) {
    RunFrames(1);
    const Vec3 rest = Camera::Main()->Object().Position();
    // With time scaled to 0, the shake can fade only if it runs on unscaled time.
    Time::SetScale(0);
    for (int shake = 0; shake < 2; ++shake) {
        rig.Get<ImpulseSource>()->GenerateImpulse(1);
        RunFrames(1);
        EXPECT_GT(glm::distance(Camera::Main()->Object().Position(), rest), 0.02f) << "shake " << shake;
        RunSeconds(1);
        EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), rest), 1e-4f) << "shake " << shake;
    }
}

TEST_F(CameraRigTest, ARayLeadsBackToItsPixel) {
    RunFrames(1);
    const Vec2 pixel{100, 700};
    const Vec3 point = Camera::Main()->ScreenPointToRay(pixel).At(5);
    // The pixel lies left of the centre. The round trip alone would also pass if both conversions
    // were mirrored alike.
    EXPECT_LT(point.x, 0);
    EXPECT_LT(glm::distance(Camera::Main()->WorldToScreenPoint(point), pixel), 0.01f);
}

TEST_F(CameraRigTest, ACameraRefusesANearPlaneOutsideItsRange) {
    for (const char* planes :
         {R"("nearPlane": 0)", R"("nearPlane": 40, "farPlane": 40)", R"("nearPlane": 50, "farPlane": 40)"}) {
        EXPECT_THAT(RefusalOf("Camera", planes), testing::HasSubstr("nearPlane: must lie between 0 and farPlane"))
            << planes;
    }
}

TEST_F(CameraRigTest, ARigRefusesAFramingThatIsNotPositiveBothWays) {
    // The last pair has a positive product, so each side must be checked by itself.
    for (const char* framing : {R"("framing": [0, 1])", R"("framing": [1, 0])", R"("framing": [-1, -1])"}) {
        EXPECT_THAT(RefusalOf("CameraFollow", framing), testing::HasSubstr("framing: must be positive")) << framing;
    }
}

}  // namespace
}  // namespace vantor
