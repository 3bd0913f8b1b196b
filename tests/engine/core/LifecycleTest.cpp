/*
 * Pins down when components and their objects are created, updated and destroyed, and in what
 * order. Probes append the name of each hook to a shared trace, and a test compares that text
 * after switching objects, running frames or quitting. Destruction is asked for at once but
 * carried out at the end of the frame, so most tests run one frame before they look. Further tests
 * cover physics steps, singletons, reparenting and events that change while they are being raised.
 */
#include <gmock/gmock.h>

#include "engine/core/Probe.h"
#include "engine/core/Singleton.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct LifecycleTest : EngineTest {
    // Remaining probes still write to the trace when they are destroyed, so the app must quit
    // here, before the trace goes and the base destructor runs.
    ~LifecycleTest() override { QuitApp(); }

    // Empties the trace as it returns it, so the next comparison sees only the hooks that came
    // after.
    std::string Take() { return std::exchange(trace, {}); }

    std::string trace;
};

TEST_F(LifecycleTest, HooksFollowTheSwitches) {
    SceneObject& parent = NewObject("Parent");
    parent.SetActive(false);
    Probe& probe = NewObject("Child", &parent).Add<Probe>(trace);
    RunFrames(1);
    EXPECT_EQ(Take(), "");

    parent.SetActive(true);
    // Creation and enabling happen inside SetActive itself, while start waits for the first frame
    // and comes only once, even after the later disabling.
    EXPECT_EQ(Take(), "create enable ");
    RunFrames(2);
    EXPECT_EQ(Take(), "start update late update late ");

    probe.SetEnabled(false);
    RunFrames(1);
    probe.SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(Take(), "disable enable update late ");

    const Handle<Probe> handle = &probe;
    parent.Destroy();
    EXPECT_TRUE(handle) << "destruction waits for the end of the frame";
    RunFrames(1);
    EXPECT_EQ(Take(), "disable destroy ");
    NewObject().Add<Probe>(trace);
    EXPECT_FALSE(handle) << "even though its slot is in use again";
}

TEST_F(LifecycleTest, QuittingTellsEveryComponentAndThenDestroysWhatIsKeptAcrossScenesAsWell) {
    NewObject("Kept").Add<Probe>(trace, "kept ").Object().KeepAcrossScenes();
    NewObject("Plain").Add<Probe>(trace, "plain ");
    RunFrames(1);
    // Throws away the start-up hooks, so that the trace begins with the quitting.
    Take();
    QuitApp();
    EXPECT_THAT(trace, testing::StartsWith("kept quit plain quit ")) << "each is told before any goes";
    EXPECT_THAT(trace, HasSubstr("kept destroy"));
    EXPECT_THAT(trace, HasSubstr("plain destroy"));
}

TEST_F(LifecycleTest, WhatWasNeverCreatedIsNotToldOfItsDestruction) {
    SceneObject& object = NewObject();
    object.SetActive(false);
    object.Add<Probe>(trace);
    object.Destroy();
    RunFrames(1);
    EXPECT_EQ(trace, "");
}

TEST_F(LifecycleTest, AHookMayDeactivateWhatWouldBeCreatedNext) {
    SceneObject& root = NewObject();
    root.SetActive(false);
    SceneObject& child = NewObject("Child", &root);
    child.Add<Probe>(trace, "child.");
    // The root stays inactive until its hook is set, or its creation could pass unseen. Activating
    // it then creates the root first, whose hook switches the child off before its turn; no
    // "child." entry may appear.
    root.Add<Probe>(trace).onHook = [&](const std::string& hook) {
        if (hook == "create") child.SetActive(false);
    };
    root.SetActive(true);
    EXPECT_EQ(Take(), "create enable ");
}

TEST_F(LifecycleTest, AComponentDestroyedInTheFrameGetsNoMoreOfItsHooks) {
    Probe* doomed = nullptr;
    // The pointer is captured by reference because the doomed probe is added only afterwards,
    // behind the killer in the update order.
    NewObject().Add<Probe>(trace, "killer.").onHook = [&](const std::string& hook) {
        if (hook == "update") doomed->Destroy();
    };
    doomed = &NewObject().Add<Probe>(trace, "doomed.");
    RunFrames(1);
    EXPECT_THAT(trace, HasSubstr("killer.update killer.late doomed.disable doomed.destroy "));
}

TEST_F(LifecycleTest, DestructionCascadesWithinTheFrame) {
    const Handle<SceneObject> other = &NewObject();
    other->Add<Probe>(trace, "other.");
    SceneObject& first = NewObject();
    // The request comes while the frame's destructions are already being carried out, so they must
    // go on until none is left. The lambda holds its own copy of the handle.
    first.Add<Probe>(trace).onHook = [other](const std::string& hook) {
        if (hook == "destroy") other->Destroy();
    };
    first.Destroy();
    RunFrames(1);
    EXPECT_FALSE(other);
}

TEST_F(LifecycleTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    NewObject("Faulty").Add<Probe>(trace).onHook = [](const std::string& hook) {
        if (hook == "update") throw std::runtime_error("boom");
    };
    NewObject().Add<Probe>(trace, "next.");
    RunFrames(1);
    EXPECT_THAT(trace, HasSubstr("next.update"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Faulty: boom")));
}

TEST_F(LifecycleTest, AHoldStopsTimeAndAllButTheOverlay) {
    NewObject().Add<Probe>(trace, "game.");
    SceneObject& overlay = NewObject();
    overlay.RunWhileHeld();
    overlay.Add<Probe>(trace, "ad.");
    RunFrames(1);
    const float before = Time::RealNow();
    Take();

    engine->Hold();
    RunFrames(1);
    engine->Release();
    // Everyone is told of the hold, the overlay too, but only the overlay is updated during it.
    // Real time stands still while the scale remains 1, so a hold is not a scale of 0.
    EXPECT_EQ(Take(),
              "game.blur game.pause ad.blur ad.pause ad.update ad.late game.focus game.resume ad.focus ad.resume ");
    EXPECT_EQ(Time::RealNow(), before);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LifecycleTest, PhysicsStepsFollowTheScaleTheStepAndTheCapOnAFrame) {
    struct StepCounter : System {
        StepCounter() : System(Phase::Physics) {}
        void Run() override { ++steps; }
        int steps = 0;
    };
    const auto stepsIn = [&](float seconds, float scale, float step) {
        Time::SetScale(scale);
        Time::SetFixedStep(step);
        // Reset before the frame, so each result counts the steps of that one frame.
        AppState<StepCounter>().steps = 0;
        RunFrames(1, seconds);
        return AppState<StepCounter>().steps;
    };
    EXPECT_EQ(stepsIn(0.05f, 1, 0.02f), 2);
    EXPECT_EQ(stepsIn(0.05f, 0, 0.02f), 0);
    EXPECT_EQ(stepsIn(0.05f, 1, 0), 0);
    // Thirty seconds would hold 1500 steps but give 5, as many as fit in 0.1 seconds. The next
    // case gives 16 instead of 100, so the number of steps has a limit of its own.
    EXPECT_EQ(stepsIn(30, 1, 0.02f), 5);
    EXPECT_EQ(stepsIn(0.1f, 1, 0.001f), 16) << "a step so short that a frame would hold a hundred";
}

TEST_F(LifecycleTest, ASecondSingletonGivesWayUntilTheFirstIsGone) {
    struct Only : Component, Singleton<Only> {
        void OnCreate() override { BecomeInstance(); }
    };
    Only& first = NewObject().Add<Only>();
    // By default the newcomer's whole object goes, which is why the handle is to the object and
    // not to the component.
    const Handle<SceneObject> second = &NewObject().Add<Only>().Object();
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Only::Instance(), &first);

    struct Shared : Component, Singleton<Shared> {
        void OnCreate() override { BecomeInstance(Duplicate::DestroyComponent); }
    };
    Shared& kept = NewObject().Add<Shared>();
    SceneObject& host = NewObject();
    const Handle<SceneObject> hostLives = &host;
    host.Add<Shared>();
    RunFrames(1);
    ASSERT_TRUE(hostLives) << "a second that gives way with its component alone leaves its object";
    EXPECT_FALSE(host.Get<Shared>());
    EXPECT_EQ(Shared::Instance(), &kept);

    RestartApp();
    EXPECT_FALSE(Only::Instance());
}

TEST_F(LifecycleTest, ReparentingKeepsThePoseThatWasAskedFor) {
    SceneObject& parent = NewObject();
    // The turn of 90 degrees takes forward to +x and the scale doubles it, so the child lands at 1
    // + 2 = 3 on the x axis.
    parent.SetLocalTransform({{1, 0, 0}, FromEuler({0, 90, 0}), Vec3(2)});
    SceneObject& child = NewObject("Child", &parent);
    child.SetLocalPosition(FORWARD);
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);

    child.SetParent(nullptr);
    parent.SetPosition({5, 0, 0});
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), RIGHT), 1e-5f);

    child.SetParent(&parent);
    // The child stayed at x = 3 and the parent is now at 5: the offset of -2, turned back and
    // halved by the scale, is one step backward. Its world scale of 2 likewise becomes 1.
    EXPECT_LT(glm::distance(child.LocalPosition(), -FORWARD), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(1));

    SceneObject& other = NewObject();
    other.SetPosition({0, 4, 0});
    child.SetParent(&other, Keep::LocalPose);
    EXPECT_LT(glm::distance(child.Position(), Vec3(0, 4, -1)), 1e-5f) << "where the new parent puts its local pose";
}

TEST(EventTest, AnythingMayHappenDuringARaise) {
    auto event = std::make_unique<Event<int>>();
    Tracked owner;
    auto mortal = std::make_unique<Tracked>();
    std::string calls;
    Subscription dropped{};

    // In one raise this callback removes the second subscriber, destroys the owner of the third
    // and adds a fourth. None of them may run in that raise, so only "a" is recorded.
    const Subscription first = event->Subscribe(&owner, [&](int) {
        calls += "a";
        event->Unsubscribe(dropped);
        mortal.reset();
        event->Subscribe(&owner, [&](int) {
            calls += "d";
            event.reset();
        });
    });
    dropped = event->Subscribe(&owner, [&](int) { calls += "b"; });
    event->Subscribe(mortal.get(), [&](int) { calls += "c"; });

    event->Raise(1);
    EXPECT_EQ(calls, "a");

    event->Unsubscribe(first);
    event->Subscribe(&owner, [&](int) { calls += "e"; });
    // "d" destroys the event in the middle of its own raise, so the raise must stop without
    // touching it again and "e" is not reached.
    event->Raise(2);
    EXPECT_EQ(calls, "ad");
}

}  // namespace
}  // namespace vantor
