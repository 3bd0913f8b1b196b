/*
 * Checks the shipped fighter moves by playing them on the shipped skeleton and measuring what the
 * bones do. Play runs one state from a fresh guard in steps of 1/240 s and calls back after each
 * step, where a test takes its measurements; the recorder holds the event calls made meanwhile.
 * Several tests walk through all the states of the asset, so a move added there is covered at
 * once. Its name counts: an ending of Right or Left marks it as an attack.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "EventRecorder.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStates.h"
#include "engine/assets/Resources.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::StartsWith;

/// The shipped moves on the shipped skeleton.
class FighterClipsTest : public EngineTest {
protected:
    static constexpr float STEP = 1.0f / 240;

    FighterClipsTest()
        : model(Spawn(R"({"components": {"Animator": {"states": "clips/Fighter", "switchesStance": true}},
                          "children": {"Skeleton": {"extends": "fighters/Skeleton"}}})")),
          animator(*model.Get<Animator>()),
          events(model.Add<EventRecorder>()),
          states(Resources::Load<AnimatorStates>("clips/Fighter")) {}

    /// Plays the state once through, out of the guard.
    void Play(
        const std::string& state, const std::function<void()>& afterEachStep = [] {}) {
        // Cutting to the guard without a fade gives each move the same start. The calls are
        // cleared after that, so that those of Idle are not taken for the move's.
        animator.CrossFade("Idle", 0);
        animator.Advance(0);
        events.calls.clear();
        animator.CrossFade(state, 0);
        // Goes on past the length, so that a move with a next state has handed over by the end: a
        // clip of 1 s gets about 242 steps.
        for (float time = 0; time <= states.Find(state)->clip->Length() + STEP; time += STEP) {
            animator.Advance(STEP);
            afterEachStep();
        }
    }

    static bool IsAttack(const std::string& state) { return state.ends_with("Right") || state.ends_with("Left"); }

    // Members are initialised in this order, and the animator and the recorder are taken from
    // model, so it has to stay first.
    SceneObject& model;
    Animator& animator;
    EventRecorder& events;
    const AnimatorStates& states;
};

TEST_F(FighterClipsTest, NothingGoesThroughTheFloor) {
    // A ball around offset, given in the bone's own space; with radius 0 it is a point. Its lowest
    // point counts: a centre at 0.15 with radius 0.17 reaches down to -0.02, which the limit of
    // -0.03 allows.
    struct Probe {
        std::string bone;
        Vec3 offset;
        float radius;
    };
    std::vector<Probe> probes{{"Head", UP * 0.22f, 0.22f}, {"Hips", Vec3(0), 0.17f}};
    for (const std::string side : {"Right", "Left"}) {
        probes.push_back({side + "Foot", {0, -0.12f, -0.1f}, 0});
        probes.push_back({side + "Foot", {0, -0.12f, 0.22f}, 0});
        probes.push_back({side + "Shin", Vec3(0), 0.1f});
        probes.push_back({side + "Forearm", Vec3(0), 0.09f});
        probes.push_back({side + " Hand", Vec3(0), 0.13f});
    }

    for (const auto& [name, state] : states.All()) {
        // Starts at the floor, so that only points below it are noted.
        std::pair<float, std::string> lowest{0, ""};
        Play(name, [&] {
            for (const Probe& probe : probes) {
                const float height = model.Find(probe.bone)->WorldTransform().Apply(probe.offset).y - probe.radius;
                if (height < lowest.first)
                    lowest = {height, probe.bone + " at " + std::to_string(animator.StateTime())};
            }
        });
        EXPECT_GT(lowest.first, -0.03f) << name << ": " << lowest.second;
    }
}

// A limb whose target passes too near its root, or straight to the side, flips over far faster than any blow snaps.
TEST_F(FighterClipsTest, NoLimbFlipsOver) {
    constexpr std::array BONES{"RightUpperArm", "LeftUpperArm", "RightThigh", "LeftThigh"};
    for (const auto& [name, state] : states.All()) {
        // Empty before the first step, which is then compared with itself and turns by 0. The cut
        // from the guard is therefore not counted as a flip.
        std::array<std::optional<Quat>, BONES.size()> before;
        std::pair<float, std::string> fastest{0, ""};
        Play(name, [&] {
            for (std::size_t i = 0; i < BONES.size(); ++i) {
                const Quat now = model.Find(BONES[i])->LocalRotation();
                const float turned = AngleBetween(before[i].value_or(now), now);
                if (turned > fastest.first)
                    fastest = {turned, BONES[i] + (" at " + std::to_string(animator.StateTime()))};
                before[i] = now;
            }
        });
        // 45 degrees in one step of 1/240 s would be 10800 degrees a second.
        EXPECT_LT(fastest.first, 45) << name << ": " << fastest.second;
    }
}

TEST_F(FighterClipsTest, EveryAttackStrikesWithTheLimbOfItsTrailAndEndsInTheGuard) {
    // This list, the calls below and LIMBS share one index, so their orders have to agree. The
    // first call has no number because the recorder leaves out a value of 0.
    constexpr std::array LIMB_BONES{"RightHand", "LeftHand", "RightFoot", "LeftFoot"};
    constexpr std::array TRAIL_CALLS{"ActivateLimbTrail", "ActivateLimbTrail 1", "ActivateLimbTrail 2",
                                     "ActivateLimbTrail 3"};
    const Pose guard = states.Find("Idle")->clip->Sample(0, false);

    for (const auto& [name, state] : states.All()) {
        if (!IsAttack(name)) continue;
        SCOPED_TRACE(name);
        std::array<float, LIMB_BONES.size()> sizes{};
        Play(name, [&] {
            for (std::size_t i = 0; i < sizes.size(); ++i) {
                sizes[i] = std::max(sizes[i], model.Find(LIMB_BONES[i])->LocalScale().x);
            }
        });

        // The striking limb is known by its growth: it is the one whose scale was the largest at
        // any step of the move.
        const auto striking = static_cast<std::size_t>(std::ranges::max_element(sizes) - sizes.begin());
        EXPECT_EQ(IsRight(LIMBS[striking]), name.ends_with("Right"));
        EXPECT_THAT(events.calls, IsSupersetOf({TRAIL_CALLS[striking], "OnAttackAnimationEnd"}));
        // The space at the end asks for a value other than 0 behind the name.
        EXPECT_THAT(events.calls, Contains(StartsWith("OpenHitWindow ")).Times(1));
        EXPECT_EQ(animator.StateName(), "Idle");

        // Sampled from the clip, because the animator is already back in Idle.
        const Pose last = state.clip->Sample(state.clip->Length(), state.mirrored);
        for (const Limb limb : LIMBS) EXPECT_LT(glm::distance(last[limb].at, guard[limb].at), 1e-3f);
        // Compared as rotations, so a move that ends after a whole round of 360 degrees counts as
        // facing the front.
        EXPECT_LT(AngleBetween(PoseRotation(last.turn), NO_ROTATION), 1);
    }
}

// The guard and the landing keep their side, but a spin that ends in one still has to be undone the way it went.
TEST_F(FighterClipsTest, AMirroredMoveSpinsTheOtherWayAllTheWayThrough) {
    for (const auto& [name, state] : states.All()) {
        if (!state.mirrored) continue;
        for (float time = 0; time <= state.clip->Length(); time += 0.01f) {
            const Vec3 turn = state.clip->Sample(time, true).turn;
            // The clip sampled as mirrored has to match the reflection of its plain pose at the
            // same time. The first moment that differs is reported and ends the search in that
            // state.
            const Vec3 reflected = state.clip->Sample(time, false).Mirrored().turn;
            if (glm::distance(turn, reflected) < 1e-3f) continue;
            ADD_FAILURE() << name << " turns to " << turn.y << " at " << time << " s, not " << reflected.y;
            break;
        }
    }
}

TEST_F(FighterClipsTest, StatesThatCanCutAnAttackOffTidyUpAfterIt) {
    for (const std::string name : {"Hit", "Fall", "Victory", "GetUp", "Revive", "StepBack", "Idle"}) {
        SCOPED_TRACE(name);
        animator.CrossFade(name, 0.1f);
        // Cleared after the cross-fade and followed by a single step, so the tidying calls have to
        // come at the very start of the state, while the fade of 0.1 s has hardly begun.
        events.calls.clear();
        animator.Advance(STEP);
        EXPECT_THAT(events.calls, IsSupersetOf({"CloseHitWindow", "DeactivateLimbTrail", "AnimationCompleted"}));

        // Slow motion is armed for the whole scene, and a fighter steps back and idles just as the blow comes in.
        const bool disarms = name != "StepBack" && name != "Idle";
        EXPECT_EQ(std::ranges::count(events.calls, "DisableSlowMotionOnHit"), disarms ? 1 : 0);
    }
}

TEST_F(FighterClipsTest, FacingEitherWayTheChestIsOpenToTheCameraAndAMoveKeepsItsLimb) {
    // The figure faces along +X at 90 degrees and along -X at 270, yet the chest has to turn
    // towards -Z both times.
    for (const float yaw : {90.0f, 270.0f}) {
        SCOPED_TRACE(yaw);
        model.SetRotation(FromEuler({0, yaw, 0}));
        RunSeconds(0.3f);
        EXPECT_LT(model.Find("Chest")->Forward().z, -0.3f);

        events.calls.clear();
        animator.CrossFade("JabLeft", 0.1f);
        RunSeconds(0.25f);
        // The model stands at the origin, so this product is how far the hand reaches forward.
        // Trail 1 belongs to the left hand: changing the stance must not change the limb.
        EXPECT_GT(glm::dot(model.Find("LeftHand")->Position(), model.Forward()), 0.8f);
        EXPECT_THAT(events.calls, Contains("ActivateLimbTrail 1"));

        RunSeconds(0.24f);
        EXPECT_LT(model.Find("Chest")->Forward().z, -0.3f);
    }
}

TEST_F(FighterClipsTest, TheGuardKeepsTheLimbsApartSeenFromTheSide) {
    constexpr std::array ANCHORS{"Right Hand", "Left Hand", "Right Foot", "Left Foot"};
    float nearest = 1;
    Play("Idle", [&] {
        for (std::size_t a = 0; a < ANCHORS.size(); ++a) {
            for (std::size_t b = 0; b < a; ++b) {
                const Vec3 between = model.Find(ANCHORS[a])->Position() - model.Find(ANCHORS[b])->Position();
                // The model faces along Z here, so a viewer at its side sees Y and Z, and x is
                // dropped.
                nearest = std::min(nearest, glm::length(Vec2(between.y, between.z)));
            }
        }
    });
    EXPECT_GT(nearest, 0.5f);
}

}  // namespace
}  // namespace vantor
