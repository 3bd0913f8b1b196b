#include "platform/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Pointer.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

// A window without a display cannot be minimized, so the tests say when the system reports it minimized.
bool reportedMinimized = false;

}  // namespace
}  // namespace vantor

extern "C" Uint32 SDL_GetWindowFlags(SDL_Window* window) {
    static const auto system = reinterpret_cast<Uint32 (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GetWindowFlags"));
    return system(window) | (vantor::reportedMinimized ? SDL_WINDOW_MINIMIZED : 0);
}

namespace vantor {
namespace {

constexpr glm::ivec2 SIZE{90, 160};

SDL_Event Button(Uint8 button, bool pressed, int x, int y, Uint32 mouse = 0) {
    SDL_Event event{};
    event.button.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.which = mouse;
    event.button.button = button;
    event.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Motion(int x, int y, Uint32 buttons = 0) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.state = buttons;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event Wheel(float notches, int x, int y) {
    SDL_Event event{};
    event.wheel.type = SDL_MOUSEWHEEL;
    event.wheel.y = static_cast<Sint32>(notches);
    event.wheel.preciseY = notches;
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    return event;
}

SDL_Event Of(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

SDL_Event OfWindow(SDL_WindowEventID what) {
    SDL_Event event = Of(SDL_WINDOWEVENT);
    event.window.event = what;
    return event;
}

/// An offscreen window on a running engine. What SDL's queue holds reaches the game through the window, and what the
/// interface is offered is kept, as "Down 30,120" or "Wheel 20,30 1.5".
class WindowTest : public EngineTest, public IPointerFilter {
protected:
    WindowTest() {
        reportedMinimized = false;
        pointer.SetFilter(this);
        Play({});  // what opening the window said
        seen.clear();
    }

    /// Queues the events as the system would, and runs the frame that hands them out.
    void Play(const std::vector<SDL_Event>& events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        EXPECT_TRUE(window.PumpEvents());
        RunFrames(1);
    }

    bool Filter(const PointerEvent& event) override {
        constexpr const char* KINDS[] = {"Down", "Move", "Up", "Cancel", "Wheel"};
        std::string text =
            fmt::format("{} {},{}", KINDS[static_cast<int>(event.kind)], event.position.x, event.position.y);
        if (event.kind == PointerEvent::Kind::Wheel) text += fmt::format(" {}", event.wheel);
        seen.push_back(text);
        return false;
    }

    std::vector<std::string> TakeSeen() { return std::exchange(seen, {}); }

    Window window{SIZE};
    Pointer& pointer = Pointer::Current();
    std::vector<std::string> seen;
};

TEST_F(WindowTest, TheLeftButtonOrAFingerPressesAndOtherButtonsAreIgnored) {
    struct Case {
        const char* what;
        Uint8 button;
        Uint32 mouse;
        bool presses;
    };
    const Case cases[] = {
        {"the left button", SDL_BUTTON_LEFT, 0, true},
        {"a finger, as the system hands it on", SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID, true},
        {"the right button", SDL_BUTTON_RIGHT, 0, false},
        {"the middle button", SDL_BUTTON_MIDDLE, 0, false},
        {"a side button", SDL_BUTTON_X1, 0, false},
    };
    for (const Case& press : cases) {
        SCOPED_TRACE(press.what);
        Play({Button(press.button, true, 30, 120, press.mouse)});
        EXPECT_EQ(pointer.IsPressed(), press.presses);
        Play({Button(press.button, false, 40, 130, press.mouse)});
        EXPECT_FALSE(pointer.IsPressed());
        const std::vector<std::string> taken{"Down 30,120", "Up 40,130"};
        EXPECT_EQ(TakeSeen(), press.presses ? taken : std::vector<std::string>{});
    }
}

TEST_F(WindowTest, ADragFollowsTheMouseAndEndsWhereItIsLetGo) {
    Play({Motion(5, 150)});
    EXPECT_EQ(pointer.Position(), Vec2(5, 150));
    EXPECT_FALSE(pointer.IsTouching()) << "hovering is no press";

    Play({Button(SDL_BUTTON_LEFT, true, 10, 20)});
    Play({Motion(30, 40, SDL_BUTTON_LMASK)});
    EXPECT_TRUE(pointer.IsPressed());
    EXPECT_EQ(pointer.Position(), Vec2(30, 40));

    Play({Motion(50, 60, SDL_BUTTON_LMASK), Button(SDL_BUTTON_LEFT, false, 60, 70)});
    EXPECT_FALSE(pointer.IsPressed());
    EXPECT_EQ(pointer.Position(), Vec2(60, 70));
    EXPECT_EQ(TakeSeen(),
              (std::vector<std::string>{"Move 5,150", "Down 10,20", "Move 30,40", "Move 50,60", "Up 60,70"}));
}

TEST_F(WindowTest, TheWheelTurnsWhereTheMouseIs) {
    Play({Motion(20, 30)});
    Play({Wheel(1.5f, 20, 30)});
    Play({Motion(40, 50), Wheel(-2, 40, 50)});
    EXPECT_EQ(TakeSeen(), (std::vector<std::string>{"Move 20,30", "Wheel 20,30 1.5", "Move 40,50", "Wheel 40,50 -2"}));
    EXPECT_EQ(pointer.Position(), Vec2(40, 50))
        << "a turn in the frame of a move leaves the pointer where the mouse is";
}

TEST_F(WindowTest, TheGameGoesToTheBackgroundWhenItIsLeftOrMinimizedAndComesBack) {
    struct Step {
        const char* what;
        SDL_Event event;
        bool minimized;
        bool inBackground;
    };
    const Step steps[] = {
        {"another app comes to the front", Of(SDL_APP_WILLENTERBACKGROUND), false, true},
        {"the game comes back to the front", Of(SDL_APP_DIDENTERFOREGROUND), false, false},
        {"the window is minimized", OfWindow(SDL_WINDOWEVENT_MINIMIZED), true, true},
        {"the window is restored", OfWindow(SDL_WINDOWEVENT_RESTORED), false, false},
        {"the window loses the keyboard", OfWindow(SDL_WINDOWEVENT_FOCUS_LOST), false, false},
    };
    for (const Step& step : steps) {
        reportedMinimized = step.minimized;
        Play({step.event});
        EXPECT_EQ(engine->IsInBackground(), step.inBackground) << step.what;
    }
}

TEST_F(WindowTest, InTheBackgroundThePumpSleepsUntilTheGameIsBroughtBack) {
    Play({Of(SDL_APP_WILLENTERBACKGROUND)});
    ASSERT_TRUE(engine->IsInBackground());

    const std::jthread system([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        SDL_Event back = Of(SDL_APP_DIDENTERFOREGROUND);
        SDL_PushEvent(&back);
    });
    // The system may wake the pump with an event of its own, but it must not spin through the 100 ms.
    int pumps = 0;
    while (engine->IsInBackground() && pumps < 100'000) {
        ASSERT_TRUE(window.PumpEvents());
        ++pumps;
    }
    EXPECT_FALSE(engine->IsInBackground());
    EXPECT_LE(pumps, 3);
}

TEST_F(WindowTest, TheScreenHasTheWindowsSizeAndClosingTheWindowEndsTheGame) {
    Screen::SetSize({1, 1});
    Play({OfWindow(SDL_WINDOWEVENT_SIZE_CHANGED)});
    EXPECT_EQ(Screen::Size(), Vec2(SIZE));

    SDL_Event close = Of(SDL_QUIT);
    SDL_PushEvent(&close);
    EXPECT_FALSE(window.PumpEvents());
}

// No window here is on a desktop, so this holds what the desktop is asked for: that the click which brings the window
// to the front acts too, that the first finger moves the mouse, and that the screen saver may come while it plays.
TEST_F(WindowTest, AsksTheDesktopToLetAFocusingClickActAndTheFirstFingerBeTheMouse) {
    for (const char* hint :
         {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, SDL_HINT_TOUCH_MOUSE_EVENTS, SDL_HINT_VIDEO_ALLOW_SCREENSAVER}) {
        EXPECT_TRUE(SDL_GetHintBoolean(hint, SDL_FALSE)) << hint;
    }
}

// Tests and unattended runs draw off the screen even where the person running them has asked SDL for a display.
TEST(OffscreenWindowTest, IsDrawnOffTheScreenWhateverDriverIsAskedFor) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    {
        const Window window{SIZE};
        EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
    }
    unsetenv("SDL_VIDEODRIVER");
}

// On a desktop the game opens as an upright phone screen that takes most of the display's height and no more than the
// room it has. The test stands in an offscreen display for the desktop's own.
TEST(DesktopWindowTest, IsAnUprightScreenThatFitsTheDisplay) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    {
        const Window window;
        SDL_Rect display;
        ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &display), 0) << SDL_GetError();
        const glm::ivec2 size = window.PixelSize();
        EXPECT_EQ(size.x * 16, size.y * 9) << size.x << "x" << size.y;
        EXPECT_LE(size.y, display.h);
        EXPECT_GE(size.y, display.h * 8 / 10);
    }
    unsetenv("SDL_VIDEODRIVER");
}

// Where there is no display, the game says so and ends, rather than drawing on a driver that shows nothing.
TEST(DesktopWindowTest, RefusesToOpenWithoutADisplay) {
    if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "a console's display could be opened here";
    std::vector<std::pair<std::string, std::string>> kept;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        if (const char* value = std::getenv(name)) kept.emplace_back(name, value);
        unsetenv(name);
    }
    SDL_ResetHints();  // the other tests' windows ask for the offscreen driver above all
    try {
        const Window window;
        ADD_FAILURE() << "a window opened on " << SDL_GetCurrentVideoDriver();
    } catch (const PlatformError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("cannot open a display"));
    }
    for (const auto& [name, value] : kept) setenv(name.c_str(), value.c_str(), 1);
}

}  // namespace
}  // namespace vantor
