/*
 * Builds small scenes of colliders, bodies and joints from JSON, runs the engine for some frames
 * and compares positions, angles and trigger entries with values worked out by hand. Trigger()
 * makes balls that note in `entries` whom they meet, and Step() runs the world and hands over what
 * was noted since the last call. Queries such as Raycast() are asked directly, without a frame in
 * between. Tests that spawn several scenes in a loop destroy the last one before the next, so that
 * the two do not meet.
 */
#include "engine/physics/Physics.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Gizmos.h"
#include "engine/core/Guard.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PhysicsTest : public EngineTest {
protected:
    // The box reaches from -2 to 0 in height, so its top lies at y = 0.
    SceneObject& Floor() {
        return Spawn(
            R"({"layer": "Ground", "components": {"BoxCollider": {"center": [0, -1, 0], "size": [60, 2, 60]}}})");
    }

    /// A ball of radius 0.5 whose entries are noted in `entries`.
    SceneObject& Trigger(std::string name, float x) {
        SceneObject& ball = Spawn(R"({"components": {"CapsuleCollider": {"isTrigger": true}}})");
        ball.SetName(name);
        ball.SetPosition(RIGHT * x);
        // The name is captured by value because the parameter is gone by the time the event fires.
        // An entry reads as the one told and then the one met: "ab" is a hearing of b.
        ball.Get<Collider>()->OnTriggerEnter.Subscribe(
            this, [this, name](Collider& other) { entries.push_back(name + other.Object().Name()); });
        return ball;
    }

    std::vector<std::string> Step() {
        RunFrames(3);
        // Takes the entries and leaves the list empty, so the next step reports only what is new.
        return std::exchange(entries, {});
    }

    std::vector<std::string> entries;
};

// No frame is run in this test: a move, a change of layer or a switch-off must show in the very
// next query.
TEST_F(PhysicsTest, QueriesSeeTheirLayersAsTheyStandNow) {
    SceneObject& floor = Floor();
    SceneObject& ball = Trigger("ball", 0);
    ball.SetLayer(Layer::Fighter);
    ball.SetPosition(UP * 3.0f);
    const Ray down{UP * 50.0f, -UP};

    EXPECT_NEAR(Physics::Raycast(down, 100, {Layer::Ground})->y, 0, 1e-4);
    // The ball's centre is at 3 and its radius is 0.5, so its top is at 3.5, above the floor.
    EXPECT_NEAR(Physics::Raycast(down, 100, {Layer::Ground, Layer::Fighter})->y, 3.5, 0.02);
    EXPECT_NEAR(Physics::Raycast({-UP * 50.0f, UP}, 100, {Layer::Ground, Layer::Fighter})->y, -2, 1e-4)
        << "the nearest hit, whichever collider comes first";
    // The floor lies 50 below the start, one more than the ray is long.
    EXPECT_FALSE(Physics::Raycast(down, 49, {Layer::Ground}));
    EXPECT_FALSE(Physics::Raycast({-UP, -UP}, 100, {Layer::Ground})) << "starts inside";
    // The sphere reaches 0.002 into the floor here and stays 0.002 above it in the last check. One
    // wholly inside the box touches it too, unlike a ray that starts there.
    EXPECT_TRUE(Physics::CheckSphere({4, 0.298f, 0}, 0.3f, {Layer::Ground}));
    EXPECT_TRUE(Physics::CheckSphere({4, -1, 0}, 0.3f, {Layer::Ground}));
    EXPECT_FALSE(Physics::CheckSphere({4, 0.302f, 0}, 0.3f, {Layer::Ground}));

    floor.SetPosition(UP);
    EXPECT_NEAR(Physics::Raycast(down, 100, {Layer::Ground})->y, 1, 1e-4);
    floor.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(down, 100, {Layer::Ground}));
}

/// As the hips and the chest of a ragdoll do, across the body.
TEST_F(PhysicsTest, ACapsuleLiesAlongTheLineFromItsOneEndToTheOther) {
    Spawn(R"({"layer": "Ground",
        "components": {"CapsuleCollider": {"from": [-1, 0.5, 0], "to": [1, 0.5, 0], "radius": 0.2}}})");
    for (const float x : {-0.9f, 0.0f, 0.9f}) {
        const auto hit = Physics::Raycast({{x, 50, 0}, -UP}, 100, {Layer::Ground});
        ASSERT_TRUE(hit) << x;
        // The axis lies at 0.5 and the radius is 0.2, so the top is at 0.7 along the whole length.
        // The round ends reach to 1.2, which a ray at 1.3 misses.
        EXPECT_NEAR(hit->y, 0.7f, 0.02f) << x;
    }
    EXPECT_FALSE(Physics::Raycast({{1.3f, 50, 0}, -UP}, 100, {Layer::Ground}));

    // Its outline is rounded at both ends.
    Gizmos gizmos;
    World::Current().DrawGizmos(gizmos);
    // Zero lies within the capsule, so starting both extremes from it cannot widen the result.
    float left = 0;
    float right = 0;
    for (const auto& segment : gizmos.Segments()) {
        left = std::min({left, segment.from.x, segment.to.x});
        right = std::max({right, segment.from.x, segment.to.x});
    }
    EXPECT_NEAR(left, -1.2f, 0.01f);
    EXPECT_NEAR(right, 1.2f, 0.01f);
}

TEST_F(PhysicsTest, TriggersTellBothSidesOfEachEntryInAStableOrder) {
    // Two balls of radius 0.5 touch when their centres are less than 1 apart; at first none are.
    SceneObject& a = Trigger("a", 0);
    Trigger("b", 1.8f);
    SceneObject& c = Trigger("c", 5);
    EXPECT_THAT(Step(), IsEmpty());

    c.SetPosition(RIGHT * 0.9f);
    // At 0.9 the ball c is 0.9 from both a and b, which are still 1.8 from each other. Staying
    // inside is no new entry, so the next step is silent.
    EXPECT_THAT(Step(), ElementsAre("ac", "ca", "bc", "cb"));
    EXPECT_THAT(Step(), IsEmpty());

    // At half scale a has a radius of 0.25, and 0.25 + 0.5 falls short of 0.9. Leaving makes no
    // entry, but growing back counts as a fresh one.
    a.SetLocalScale(Vec3(0.5f));
    EXPECT_THAT(Step(), IsEmpty());
    a.SetLocalScale(Vec3(1));
    EXPECT_THAT(Step(), ElementsAre("ac", "ca"));

    c.Get<Collider>()->SetTrigger(false);
    a.SetPosition(RIGHT);
    // Now a is 0.8 from b. It also overlaps c, which is no longer a trigger, and that must not add
    // an entry.
    EXPECT_THAT(Step(), ElementsAre("ab", "ba"));
}

TEST_F(PhysicsTest, FlatShapesAndWeightlessBodiesAreRefused) {
    // The box is tried flat along each axis in turn, and the complaint has to name the field at
    // fault.
    const std::pair<std::string, std::string> cases[] = {
        {R"("CapsuleCollider": {"radius": 0})", "radius"},
        {R"("BoxCollider": {"size": [0, 1, 1]})", "size"},
        {R"("BoxCollider": {"size": [1, 0, 1]})", "size"},
        {R"("BoxCollider": {"size": [1, 1, 0]})", "size"},
        {R"("BoxCollider": {}, "RigidBody": {"mass": 0})", "mass: must be positive"},
    };
    for (const auto& [component, complaint] : cases) {
        EXPECT_THAT([&] { Spawn(R"({"components": {)" + component + "}}"); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(complaint)))
            << component;
    }
}

TEST_F(PhysicsTest, AContactMayDisableTheCollidersOfLaterOnes) {
    SceneObject& a = Trigger("a", 0);
    Trigger("b", 0);
    SceneObject& c = Trigger("c", 0);
    // A second handler on the same event, beside the one that notes entries. All three balls
    // overlap, but once a has met b and switched c off, the pairs with c must no longer be told,
    // even if they were found in the same step.
    a.Get<Collider>()->OnTriggerEnter.Subscribe(this, [&](Collider&) { c.SetActive(false); });
    EXPECT_THAT(Step(), ElementsAre("ab", "ba"));
}

TEST_F(PhysicsTest, ABoxIsATriggerWhenItsAssetSaysSo) {
    SceneObject& ball = Trigger("ball", 3);
    Spawn(R"({"components": {"BoxCollider": {"isTrigger": true, "size": [2, 2, 2]}}})").SetName("Box");
    EXPECT_THAT(Step(), IsEmpty());
    ball.SetPosition(RIGHT * 1.2f);
    // The box's face is at x = 1 and the ball at 1.2 reaches in to 0.7. Only the ball has a
    // handler, so there is one entry and not two.
    EXPECT_THAT(Step(), ElementsAre("ballBox"));
}

TEST_F(PhysicsTest, AMeshColliderIsTheHullOfItsVertices) {
    SceneObject& ball = Trigger("ball", 0);
    auto& hull = NewObject("Hull").Add<MeshCollider>();
    hull.SetTrigger(true);
    hull.SetVertices({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}});
    // This lies within the triangle's bounding square but 1.41 beyond its slanted edge, where x +
    // y = 4, so a collider that used the bounds would wrongly report it.
    ball.SetPosition({3, 3, 0});
    EXPECT_THAT(Step(), IsEmpty());
    ball.SetPosition({1.5f, 1.5f, 0});
    EXPECT_THAT(Step(), ElementsAre("ballHull"));

    // The flat hull is outlined by its three edges, and the ball by a round outline of its radius.
    Gizmos withBall;
    World::Current().DrawGizmos(withBall);
    float deepest = 0;
    for (const auto& segment : withBall.Segments()) deepest = std::max({deepest, segment.from.z, segment.to.z});
    // The hull lies in the plane z = 0, so any depth comes from the ball.
    EXPECT_NEAR(deepest, 0.5f, 0.02f);

    Gizmos gizmos;
    ball.SetActive(false);
    World::Current().DrawGizmos(gizmos);
    EXPECT_EQ(gizmos.Segments().size(), 3u);

    // New vertices make a new hull, which reaches the ball where the old one did not.
    ball.SetPosition({3, 3, 0});
    ball.SetActive(true);
    // Shows that the old hull does not reach the ball, so the entry that follows can only come
    // from the new vertices: the edge is now at x + y = 8, and 3 + 3 is inside.
    EXPECT_THAT(Step(), IsEmpty());
    hull.SetVertices({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}});
    EXPECT_THAT(Step(), ElementsAre("ballHull"));
}

TEST_F(PhysicsTest, APushedBodyMovesEveryFrameComesToRestOnTheFloorAndWakesToTheNextPush) {
    Floor();
    SceneObject& box = Spawn(R"({"position": [0, 3, 0], "components": {
        "BoxCollider": {}, "RigidBody": {"mass": 2, "linearDamping": 0}}})");
    // An impulse of 6 on a mass of 2 gives 3 m/s.
    box.Get<RigidBody>()->AddImpulse(RIGHT * 6.0f);
    RunFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = box.Position().x;
        RunFrames(1);
        // Checked frame by frame while the box is still in the air, as an even total could hide
        // frames in which it stood still and others in which it jumped.
        ASSERT_NEAR(box.Position().x - before, 3 * FRAME, 1e-3);
    }
    RunSeconds(5);
    // Half of the unit box's height above the floor.
    EXPECT_NEAR(box.Position().y, 0.5, 0.02);
    const float rested = box.Position().x;
    box.Get<RigidBody>()->AddImpulse(RIGHT * 6.0f);
    RunFrames(5);
    EXPECT_GT(box.Position().x, rested + 0.1f) << "a body at rest wakes to a push";

    box.Get<RigidBody>()->SetKinematic(true);
    box.SetPosition(UP * 3.0f);
    RunSeconds(1);
    // Exact, as a kinematic body stays where it is put and gravity must not shift it at all.
    EXPECT_EQ(box.Position(), UP * 3.0f);
}

TEST_F(PhysicsTest, ADampedBodyLosesItsShareOfSpeedEachSecond) {
    // Sent sideways at 3 m/s as it falls, for a second: without damping it covers 3 m, and losing half its speed each
    // second, 3 * (1 - 1/2) / ln 2.
    for (const auto& [damping, covered] : {std::pair{0.0f, 3.0f}, std::pair{0.5f, 2.164f}}) {
        SceneObject& box = Spawn(fmt::format(
            R"({{"position": [0, 50, 0], "components": {{"BoxCollider": {{}}, "RigidBody": {{"linearDamping": {}}}}}}})",
            damping));
        box.Get<RigidBody>()->AddImpulse(RIGHT * 3.0f);
        // The path is measured from after the first frame, so the push itself is not part of the
        // second.
        RunFrames(1);
        const float start = box.Position().x;
        RunSeconds(1);
        EXPECT_NEAR(box.Position().x - start, covered, 0.05f) << damping;
        box.Destroy();
    }
}

TEST_F(PhysicsTest, ABodySlidingOnTheFloorIsHeldByItsGripAndNotPutToSleepOnTheWay) {
    struct Case {
        const char* body;
        float impulse;
        float seconds;
        float reached;
    };
    const Case cases[] = {
        // Sent off at 3 m/s, the floor's full grip stops it in under half a metre; a slippery floor lets it go twice
        // as far.
        {R"("mass": 2, "linearDamping": 0)", 6, 2, 0.39f},
        // With no grip at all, at 0.6 m/s it slides on, slower than a body is ever put to sleep at.
        {R"("friction": 0, "linearDamping": 0)", 0.6f, 4, 2.4f},
    };
    Floor();
    for (const auto& [body, impulse, seconds, reached] : cases) {
        SceneObject& box = Spawn(fmt::format(
            R"({{"position": [0, 0.5, 0], "components": {{"BoxCollider": {{}}, "RigidBody": {{{}}}}}}})", body));
        // Lets the box settle on the floor before it is pushed.
        RunSeconds(0.5f);
        box.Get<RigidBody>()->AddImpulse(RIGHT * impulse);
        RunSeconds(seconds);
        // Without grip it covers 0.6 * 4 = 2.4 m; had it been put to sleep on the way, it would
        // have stopped short.
        EXPECT_NEAR(box.Position().x, reached, 0.1f) << body;
        box.Destroy();
        RunFrames(1);
    }
}

TEST_F(PhysicsTest, AFloorThatGrowsAndRisesHoldsUpWhatFallsOnIt) {
    SceneObject& floor =
        Spawn(R"({"position": [0, -2, 0], "components": {"BoxCollider": {"center": [0, 1, 0], "size": [60, 2, 60]}}})");
    RunFrames(3);
    // The scale also acts on the collider's centre: the box spans 0 to 4 above the object, so from
    // -2 to 2 in the world. Raised by 1 it tops out at 3, and a unit box rests on it at 3.5. The
    // frames in between let the world take up each change by itself.
    floor.SetLocalScale({1, 2, 1});
    RunFrames(3);
    floor.SetPosition({0, -1, 0});
    RunFrames(3);
    SceneObject& box = Spawn(R"({"position": [0, 6, 0], "components": {"BoxCollider": {}, "RigidBody": {}}})");
    RunSeconds(3);
    EXPECT_NEAR(box.Position().y, 3.5f, 0.05f);
}

TEST_F(PhysicsTest, AFloorTurnedIntoATriggerLetsABodyFallThroughAndTurnedBackHoldsItAgain) {
    SceneObject& floor = Floor();
    SceneObject& box = Spawn(R"({"position": [0, 2, 0], "components": {"BoxCollider": {}, "RigidBody": {}}})");
    RunSeconds(1);
    EXPECT_NEAR(box.Position().y, 0.5f, 0.05f);

    // The box has been at rest on this floor, and must start to fall although nothing pushes it.
    floor.Get<Collider>()->SetTrigger(true);
    RunSeconds(0.5f);
    EXPECT_LT(box.Position().y, 0);

    floor.Get<Collider>()->SetTrigger(false);
    // A new box is dropped, since the first has sunk below the surface by the time the floor is
    // solid again.
    SceneObject& next = Spawn(R"({"position": [0, 2, 0], "components": {"BoxCollider": {}, "RigidBody": {}}})");
    RunSeconds(1);
    EXPECT_NEAR(next.Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, AJointStopsAtItsLimitsAndOutlivesItsAnchor) {
    struct Case {
        Vec3 rest;  // the limb's rotation when it is made, from which the limits count
        Vec3 push;
        Vec3 angles;  // where it ends up from its rest, held by its friction
    };
    for (const auto& [rest, push, angles] :
         {Case{{}, -FORWARD, {60, 0, 0}}, Case{{}, FORWARD, {-10, 0, 0}}, Case{{}, RIGHT, {0, 0, 40}},
          Case{{}, -RIGHT, {0, 0, -20}}, Case{{0, 0, 30}, -RIGHT, {0, 0, -20}},
          Case{{-30, 0, 0}, FORWARD, {-10, 0, 0}}}) {
        // The limb hangs 0.3 below a kinematic anchor. About x it may turn from -10 to 60 degrees
        // and about z from -20 to 40; about y it is locked, as both limits are 0.
        SceneObject& anchor = Spawn(fmt::format(R"({{
            "components": {{"CapsuleCollider": {{}}, "RigidBody": {{"isKinematic": true}}}},
            "children": {{"Limb": {{"position": [0, -0.3, 0], "rotation": [{}, {}, {}], "components": {{
                "CapsuleCollider": {{"to": [0, -1, 0], "radius": 0.1}}, "RigidBody": {{}},
                "Joint": {{"minAngles": [-10, 0, -20], "maxAngles": [60, 0, 40], "friction": 6}}}}}}}}}})",
                                                rest.x, rest.y, rest.z));
        SceneObject& limb = *anchor.Find("Limb");
        for (int frame = 0; frame < 90; ++frame) {
            // Pushed on every frame, so it is driven against the limit and does not just swing
            // past an angle.
            limb.Get<RigidBody>()->AddImpulse(push);
            RunFrames(1);
        }
        // The limits count from the rest pose, so the expected turn is applied on top of it.
        // AngleBetween() is compared in degrees.
        EXPECT_LT(AngleBetween(limb.Rotation(), FromEuler(rest) * FromEuler(angles)), 3)
            << "from " << rest.x << ", " << rest.z;
        // The joint's pivot must not be pulled away, however hard the limb is pressed against its
        // limit.
        EXPECT_LT(glm::distance(limb.Position(), -UP * 0.3f), 0.01);

        // Only the anchor's collider goes, while the limb and its joint live on. The limb must
        // then fall freely and not hang from something that is gone.
        anchor.Get<Collider>()->Destroy();
        limb.Get<RigidBody>()->AddImpulse(push);
        RunSeconds(1);
        EXPECT_LT(limb.Position().y, -2);
        anchor.Destroy();
        RunFrames(1);
    }
}

// A ragdoll's limbs lie inside its body, and none of them collides with another part of the same figure.
TEST_F(PhysicsTest, ThePartsOfOneFigurePassThroughEachOther) {
    SceneObject& body = Spawn(R"({"components": {"BoxCollider": {"size": [2, 2, 2]},
            "RigidBody": {"isKinematic": true}},
        "children": {"Upper": {"position": [0, -0.3, 0], "components": {
            "CapsuleCollider": {"to": [0, -0.5, 0], "radius": 0.1}, "RigidBody": {}, "Joint": {}},
            "children": {"Lower": {"position": [0, -0.5, 0], "components": {
                "CapsuleCollider": {"to": [0, -0.5, 0], "radius": 0.1}, "RigidBody": {}, "Joint": {}}}}}}})");
    SceneObject& lower = *body.Find("Upper")->Find("Lower");
    RunSeconds(1);
    // The box reaches from -1 to 1, so the upper limb, from -0.3 to -0.8, is wholly inside it, and
    // the lower one starts there. Any collision among them would push the lower limb away from its
    // place at -0.3 - 0.5 = -0.8.
    EXPECT_LT(glm::distance(lower.Position(), -UP * 0.8f), 0.01f);
}

// A fighter who was a ragdoll, put together again and knocked down once more still falls in one piece.
TEST_F(PhysicsTest, ALimbLetGoAgainAfterBeingHeldIsStillHeldByItsJoint) {
    SceneObject& anchor = Spawn(R"({"components": {"CapsuleCollider": {}, "RigidBody": {"isKinematic": true}},
        "children": {"Limb": {"position": [0, -0.3, 0], "components": {
            "CapsuleCollider": {"to": [0, -1, 0], "radius": 0.1}, "RigidBody": {}, "Joint": {}}}}})");
    SceneObject& limb = *anchor.Find("Limb");
    auto& body = *limb.Get<RigidBody>();
    for (int fall = 0; fall < 2; ++fall) {
        RunSeconds(0.5f);
        EXPECT_LT(glm::distance(limb.Position(), -UP * 0.3f), 0.01) << fall;
        body.SetKinematic(true);
        // Gives the world a frame in which the limb is truly held; switching on and off at once
        // might pass unnoticed. The second round then checks the joint after the release.
        RunFrames(1);
        body.SetKinematic(false);
    }
}

TEST_F(PhysicsTest, AJointsFrictionAndTheLimbsSpinDampingSlowItsSwing) {
    const auto swing = [&](float friction, float spinDamping) {
        SceneObject& anchor = Spawn(fmt::format(R"({{
            "components": {{"CapsuleCollider": {{}}, "RigidBody": {{"isKinematic": true}}}},
            "children": {{"Limb": {{"position": [0, -0.3, 0], "components": {{
                "CapsuleCollider": {{"to": [0, -1, 0], "radius": 0.1}}, "RigidBody": {{"angularDamping": {}}},
                "Joint": {{"minAngles": [-80, 0, -80], "maxAngles": [80, 0, 80], "friction": {}}}}}}}}}}})",
                                                spinDamping, friction));
        // The format string above takes the damping first and the friction second, the reverse of
        // the lambda's parameters.
        SceneObject& limb = *anchor.Find("Limb");
        limb.Get<RigidBody>()->AddImpulse(-FORWARD * 2.0f);
        float widest = 0;
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames(1);
            // The widest angle over the whole swing is kept, as the limb may already be on its way
            // back at the last frame.
            widest = std::max(widest, AngleBetween(limb.Rotation(), NO_ROTATION));
        }
        anchor.Destroy();
        RunFrames(1);
        return widest;
    };
    const float free = swing(0, 0);
    // Makes sure that the free swing is wide enough for the comparisons below to mean something.
    EXPECT_GT(free, 25);
    EXPECT_LT(swing(2, 0), free * 0.8f) << "friction";
    EXPECT_LT(swing(0, 0.9f), free * 0.95f) << "damping";
}

TEST_F(PhysicsTest, AJointRefusesLimitsThatItCannotHold) {
    // About y the limits must stay strictly inside -90 and 90, so the bounds themselves are
    // refused while -89 and 89 pass below. The last case has its minimum of 10 above its maximum
    // of 5.
    const std::pair<const char*, const char*> cases[] = {
        {R"("minAngles": [0, -90, 0])", "minAngles: must be above -90 about y"},
        {R"("maxAngles": [0, 90, 0])", "maxAngles: must be below 90 about y"},
        {R"("minAngles": [10, 0, 0], "maxAngles": [5, 0, 0])", "maxAngles: must not be below minAngles"},
    };
    for (const auto& [limits, complaint] : cases) {
        EXPECT_THAT(RefusalOf("Joint", limits), testing::HasSubstr(complaint)) << limits;
    }
    EXPECT_NO_THROW(Spawn(R"({"components": {"Joint": {"minAngles": [0, -89, 0], "maxAngles": [0, 89, 0]}}})"));
}

}  // namespace
}  // namespace vantor
