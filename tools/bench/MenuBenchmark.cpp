/*
 * Walks the game through its menus by tapping named buttons, and reports the median frame time of
 * a popup, the menu and the shop as counters. The taps form one path: each button has to be on the
 * screen that the tap before it leads to, so their order matters.
 */
#include <benchmark/benchmark.h>

#include "bench/MeasuredGame.h"
#include "engine/ui/UISystem.h"

namespace vantor {
namespace {

constexpr float LONGEST_WAIT = 20;  // seconds
constexpr float SECONDS_ON_A_SCREEN = 2;

void TapWhenShown(Driver& driver, std::string_view button) {
    const auto locate = [button] { return UISystem::Current().Locate(button); };
    if (!driver.WaitUntil([&] { return locate().has_value(); }, LONGEST_WAIT)) {
        throw PlaytestFailure(fmt::format("{} is not shown", button));
    }
    driver.Wait(1);  // for its panel to ease in
    // Located anew, since the button may have moved with its panel; value() throws if it has gone
    // meanwhile.
    driver.Tap(locate().value());
}

/// The main menu, a popup over its blurred picture, and the shop.
void Menus(benchmark::State& state) {
    MeasuredGame game(Video::EveryFrame, {});
    Driver& driver = game.GetDriver();
    const auto measure = [&](const char* name) {
        state.counters[name] = Median(game.TimeFrames([&] { driver.Wait(SECONDS_ON_A_SCREEN); }));
    };
    for ([[maybe_unused]] auto once : state) {
        TapWhenShown(driver, "AcceptButton");
        TapWhenShown(driver, "SettingsButton");
        measure("popup_ms_median");
        TapWhenShown(driver, "CloseButton");
        measure("menu_ms_median");
        TapWhenShown(driver, "ShopButton");
        measure("shop_ms_median");
    }
}

// The game is built outside the loop, so a second iteration would begin in the shop, where the
// first one ends.
BENCHMARK(Menus)->Iterations(1);

}  // namespace
}  // namespace vantor
