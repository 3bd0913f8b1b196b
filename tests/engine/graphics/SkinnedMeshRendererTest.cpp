/*
 * Bends and moves a small skeleton and checks where the skinned vertices end up. The fixture
 * spawns a figure with one arm modelled and the other mirrored, and Skin() poses its mesh into
 * `posed` and returns the bounds of the result. Bones are found by name below the figure, so the
 * tests can turn, detach or destroy them.
 */
#include "engine/graphics/SkinnedMeshRenderer.h"

#include "support/EngineTest.h"

namespace vantor {
namespace {

// Must match the radius of the tube in ARMS.
constexpr float RADIUS = 0.1f;

// A pair of arms that hang from (±1, 2, 0), with elbows at a height of 1.
constexpr char ARMS[] = R"({
    "position": [5, 0, 0],
    "components": {"SkinnedMeshRenderer": {"mesh": {"shapes": {"Arm": {
        "shape": "Tube", "radius": 0.1, "cap": 0, "mirror": true,
        "path": [{"at": [1, 2, 0], "bone": "RightArm"}, {"at": [1, 1.2, 0], "bone": "RightArm"},
                 {"at": [1, 0.8, 0], "bone": "RightForearm"}, {"at": [1, 0, 0], "bone": "RightForearm"}]}}}}},
    "children": {"Skeleton": {"children": {
        "RightArm": {"position": [1, 2, 0], "children": {"RightForearm": {"position": [0, -1, 0]}}},
        "LeftArm": {"position": [-1, 2, 0], "children": {"LeftForearm": {"position": [0, -1, 0]}}}}}}
})";

class SkinnedMeshRendererTest : public EngineTest {
protected:
    Bounds Skin() { return renderer.Skin(geometry, posed); }

    // The members below are initialized in this order, and each needs the one before it: the
    // figure, its renderer, then the geometry.
    SceneObject& figure = Spawn(ARMS);
    SkinnedMeshRenderer& renderer = *figure.Get<SkinnedMeshRenderer>();
    const Geometry& geometry = renderer.Look().GetGeometry();
    std::vector<Geometry::Vertex> posed;
};

TEST_F(SkinnedMeshRendererTest, AMirroredLimbFollowsItsOwnBonesAndKeepsItsThicknessAtAJoint) {
    figure.Find("LeftForearm")->SetLocalRotation(FromEuler({-150, 0, 0}));
    Skin();

    std::vector<Bounds> sections(geometry.bindings.size());
    for (std::size_t i = 0; i < posed.size(); ++i) {
        const Vec3 rest = geometry.vertices[i].position;
        const float moved = glm::distance(posed[i].position, rest + Vec3(5, 0, 0));
        // Only the mirrored arm may move, and only below the ring at 1.2, which hangs wholly on
        // the upper arm. The offset of 5 is the figure's own position.
        EXPECT_EQ(moved > 1e-4f, rest.x < 0 && rest.y < 1.19f) << rest.x << ", " << rest.y;
        sections[geometry.bindingOf[i]].Include(posed[i].position);
    }
    for (const Bounds& section : sections) {
        // The bend is about x, so a ring's diameter shows as the diagonal of its y and z extents.
        // Plainly averaging two rotations 150 degrees apart would shrink it by cos 75, from 0.2 to
        // about 0.05.
        EXPECT_NEAR(glm::length(Vec2(section.Size().y, section.Size().z)), 2 * RADIUS, 0.01f);
    }
}

TEST_F(SkinnedMeshRendererTest, FollowsADetachedSkeletonUntilThatIsDestroyed) {
    SceneObject& skeleton = *figure.Find("Skeleton");
    skeleton.SetParent(nullptr);
    skeleton.SetPosition({0, 0, 7});
    figure.SetPosition({-40, 0, 0});
    // The arms span x from -1 to 1 and y from 0 to 2 around the skeleton, and the figure's move to
    // -40 must not count.
    EXPECT_LT(glm::distance(Skin().Center(), Vec3(0, 1, 7)), 1e-3f);

    skeleton.Destroy();
    RunFrames(1);
    EXPECT_TRUE(Skin().IsEmpty());
}

TEST_F(SkinnedMeshRendererTest, AMissingBoneIsReportedOnce) {
    auto& boneless =
        *Spawn(R"({"components": {"SkinnedMeshRenderer": {"mesh": "meshes/Figure"}}})").Get<SkinnedMeshRenderer>();
    // The object has no children and so no bones; skinning it twice must give empty bounds both
    // times but a single error.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(boneless.Skin(boneless.Look().GetGeometry(), posed).IsEmpty());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace vantor
