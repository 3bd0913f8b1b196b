/*
 * Checks how the desktop stands in for a phone: opening pages, telling language and memory,
 * keeping the screen awake and showing toasts. Its options can replace what the machine would
 * report, and an unattended device must leave the browser, the screen saver and the controllers
 * alone. The tests build a device for each combination of options and compare it with SDL, the
 * environment or the user interface.
 */
#include "platform/DesktopDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Toasts.h"
#include "engine/ui/UISystem.h"
#include "platform/Window.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

constexpr const char* PAGE = "https://example.com/privacy";

using DesktopDeviceTest = EngineTest;

TEST_F(DesktopDeviceTest, APageOpensInTheBrowserOnlyWhenSomeoneIsWatching) {
    for (const bool unattended : {false, true}) {
        std::vector<std::string> opened;
        // The handler takes the place of a real browser and records what it is given. Its result
        // says whether the page could be opened; false leads to the warning checked at the end.
        DesktopDevice desktop({.unattended = unattended, .openUrl = [&](const std::string& url) {
                                   opened.push_back(url);
                                   return true;
                               }});
        desktop.OpenUrl(PAGE);
        EXPECT_EQ(opened, unattended ? std::vector<std::string>{} : std::vector<std::string>{PAGE});
    }
    // Covers the unattended device too: not opening a page on purpose is no failure to report.
    EXPECT_FALSE(Logged("No browser"));

    DesktopDevice withoutBrowser({.openUrl = [](const std::string&) { return false; }});
    withoutBrowser.OpenUrl(PAGE);
    EXPECT_TRUE(Logged("No browser"));
}

TEST_F(DesktopDeviceTest, WhatIsPretendedStandsInForTheMachinesOwn) {
    // The system's languages come from the environment.
    const char* const languages = std::getenv("LANGUAGE");
    // Copied at once, because later changes to the environment may invalidate the pointers from
    // `getenv`. The pointer itself is used afterwards only to tell whether the variable was set at
    // all.
    const std::string savedLanguages = languages ? languages : "";
    const std::string savedLang = std::getenv("LANG") ? std::getenv("LANG") : "";
    // Taken away so that `LANG` alone tells the system's language in the cases below.
    unsetenv("LANGUAGE");

    struct Case {
        const char* system;  // as the environment names it
        // Empty means that nothing is pretended and the system's own language counts.
        std::optional<std::string> pretended;
        std::string spoken;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", std::nullopt, "de"},
        {"de_DE.UTF-8", "ja", "ja"},
        {"fil_PH.UTF-8", std::nullopt, "en"},  // a language of three letters is none that the game knows
        {"C.UTF-8", std::nullopt, "en"},
    };
    for (const Case& locale : cases) {
        setenv("LANG", locale.system, 1);
        // The device is made after the variable is set, so that it meets the new environment. With
        // `de_DE.UTF-8` it speaks `de`, but a pretended `ja` wins over that, and what the game
        // does not know falls back to `en`.
        EXPECT_EQ(DesktopDevice({.language = locale.pretended, .unattended = true}).Language(), locale.spoken)
            << locale.system;
    }

    // A pretended amount replaces the machine's; without one the device must agree with SDL, which
    // counts in megabytes as well.
    EXPECT_EQ(DesktopDevice({.memoryMegabytes = 512, .unattended = true}).MemoryMegabytes(), 512);
    EXPECT_EQ(DesktopDevice({.unattended = true}).MemoryMegabytes(), SDL_GetSystemRAM());

    // The environment belongs to the whole process, so it is put back for later tests. The checks
    // above do not end the test when they fail, so this point is reached even then.
    setenv("LANG", savedLang.c_str(), 1);
    if (languages) setenv("LANGUAGE", savedLanguages.c_str(), 1);
}

TEST_F(DesktopDeviceTest, OnlyAWatchedGameKeepsTheScreenAwakeAndReachesForTheControllers) {
    const Window window{glm::ivec2{9, 16}};  // the screen saver belongs to the display
    for (const bool unattended : {false, true}) {
        SCOPED_TRACE(unattended ? "unattended" : "attended");
        DesktopDevice desktop({.unattended = unattended});
        // Demands something of the unattended device only. It comes second, so the watched device
        // before it must also have let go of the controllers when it was destroyed.
        EXPECT_TRUE(!unattended || SDL_WasInit(SDL_INIT_JOYSTICK) == 0) << "so nothing rumbles on the desk";

        // The saver is first put into the state opposite to the one requested. A watched device
        // then has to change it, while an unattended one leaves it as it was.
        SDL_EnableScreenSaver();
        desktop.SetNeverSleep(true);
        EXPECT_EQ(SDL_IsScreenSaverEnabled() == SDL_TRUE, unattended);
        SDL_DisableScreenSaver();
        desktop.SetNeverSleep(false);
        EXPECT_EQ(SDL_IsScreenSaverEnabled() == SDL_TRUE, !unattended);
    }
}

TEST_F(DesktopDeviceTest, AToastStaysOnTheScreenAsLongAsItWasAskedTo) {
    DesktopDevice desktop({.unattended = true});
    for (const auto& [length, stillThere] : {std::pair{ToastLength::Short, false}, {ToastLength::Long, true}}) {
        desktop.ShowToast("Saved", length);
        // Half a second past the life of a short toast: the short one must be gone and the long
        // one still there.
        RunSeconds(Toasts::SHORT_SECONDS + 0.5f);
        EXPECT_EQ(UISystem::Current().Locate("Saved").has_value(), stillThere);
        // Outlasts the long toast too, so the screen is clear before the next pass shows the same
        // text.
        RunSeconds(Toasts::LONG_SECONDS);
        EXPECT_FALSE(UISystem::Current().Locate("Saved"));
    }
}

}  // namespace
}  // namespace vantor
