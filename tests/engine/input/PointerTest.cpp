/*
 * Posts raw pointer events and checks the position, the press state and the press count that come
 * out. Send() posts one event and runs one frame, so a test sees the state after each event on its
 * own. The screen is fixed at 540 by 960, which gives the expected edges.
 */
#include <limits>

#include "engine/core/Screen.h"
#include "engine/input/InputActions.h"
#include "engine/input/Pointer.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

using Kind = PointerEvent::Kind;

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

struct PointerTest : EngineTest {
    PointerTest() {
        Screen::SetSize({540, 960});
        // The members are initialized before this body runs, so the pointer and the counter are
        // ready.
        pointer.OnPressed.Subscribe(this, [this] { ++presses; });
    }

    void Send(Kind kind, Vec2 position) {
        pointer.Post({kind, position});
        RunFrames(1);
    }

    Pointer& pointer = Pointer::Current();
    int presses = 0;
};

TEST_F(PointerTest, APositionOffTheScreenIsTakenToItsEdge) {
    // 3e38 is close to the largest float but still finite, so it is clamped, not dropped. The edge
    // itself, 540 and 960, is a valid position.
    const std::pair<Vec2, Vec2> cases[] = {
        {{3e38f, 3e38f}, {540, 960}},
        {{-3e38f, 100}, {0, 100}},
        {{270, -1}, {270, 0}},
        {{270, 480}, {270, 480}},
    };
    for (const auto& [posted, seen] : cases) {
        Send(Kind::Down, posted);
        EXPECT_EQ(pointer.Position(), seen);
        Send(Kind::Move, posted);
        EXPECT_EQ(pointer.Position(), seen);
        Send(Kind::Up, posted);
    }
    // One press for each case: the Move in between adds none, and the Up lets the next Down count
    // again.
    EXPECT_EQ(presses, 4);
}

TEST_F(PointerTest, APositionThatIsNotFiniteIsDroppedButAReleaseStillEndsThePress) {
    const Vec2 where{100, 200};
    Send(Kind::Move, where);
    // One bad coordinate is enough to drop the whole position, so the good 5 must not be taken
    // over either.
    for (const Vec2 garbage : {Vec2(INF, 5), Vec2(5, -INF), Vec2(NOT_A_NUMBER, 5)}) {
        Send(Kind::Down, garbage);
        Send(Kind::Move, garbage);
    }
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(pointer.IsTouching());
    EXPECT_EQ(pointer.Position(), where);

    Send(Kind::Down, where);
    Send(Kind::Move, {NOT_A_NUMBER, NOT_A_NUMBER});
    EXPECT_TRUE(pointer.IsPressed());
    // Dropping the release along with its position would leave the pointer pressed for good; only
    // the position is ignored.
    Send(Kind::Up, {INF, NOT_A_NUMBER});
    EXPECT_FALSE(pointer.IsPressed() || pointer.IsTouching());
    EXPECT_EQ(pointer.Position(), where);
}

TEST_F(PointerTest, APressActionSpeaksOnceAPressAndOnlyWhileEnabled) {
    PressAction action;
    int started = 0;
    int cancelled = 0;
    action.Started.Subscribe(this, [&] { ++started; });
    action.Cancelled.Subscribe(this, [&] { ++cancelled; });
    const auto press = [&] {
        Send(Kind::Down, {10, 10});
        // Read between the two events, as the release ends the press.
        const bool held = action.IsPressed();
        Send(Kind::Up, {10, 10});
        return held;
    };
    EXPECT_FALSE(press());
    action.Enable();
    // Enabling twice must not make the action hear a press twice, which would raise `started` to
    // 2.
    action.Enable();
    EXPECT_TRUE(press());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(cancelled, 1);
    action.Disable();
    EXPECT_FALSE(press());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(cancelled, 1);
}

}  // namespace
}  // namespace vantor
