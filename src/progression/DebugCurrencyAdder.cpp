/*
 * Listens to the GUI's pass event while enabled, draws two buttons in each pass and turns a press
 * into a call on the coin service. Without that service the balance stays untouched.
 */
#include "progression/DebugCurrencyAdder.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Gui.h"
#include "progression/PlayerCurrencyService.h"

namespace vantor {

void DebugCurrencyAdder::Describe(Fields& fields) {
    fields("_addAmount", _addAmount);
}

void DebugCurrencyAdder::AddCoins() {
    const auto coins = PlayerCurrencyService::Instance();
    if (!coins) return Log::Warning("[DebugCurrencyAdder] PlayerCurrencyService not found.");
    coins->Add(_addAmount);
    Log::Info("[DebugCurrencyAdder] Added {} coins. New balance: {}", _addAmount, coins->Balance());
}

void DebugCurrencyAdder::ClearCoins() {
    const auto coins = PlayerCurrencyService::Instance();
    if (!coins) return;
    // At a balance of 0 Spend refuses and changes nothing, so the message below still holds.
    coins->Spend(coins->Balance());
    Log::Info("[DebugCurrencyAdder] Coins cleared to 0.");
}

void DebugCurrencyAdder::OnEnable() {
    Gui::Current().OnPass.Subscribe(this, &DebugCurrencyAdder::OnGUI);
}

void DebugCurrencyAdder::OnDisable() {
    // Without this the event would go on calling a disabled component.
    Gui::Current().OnPass.Unsubscribe(this);
}

void DebugCurrencyAdder::OnGUI(Gui& gui) {
    const auto row = [](float top) {
        // A top of 0.3 covers 30% to 34% of the height, which leaves a gap before the next row at
        // 35%.
        return Rect{Screen::Size() * Vec2(0, top), Screen::Size() * Vec2(0.25f, top + 0.04f)};
    };
    if (gui.Button(row(0.3f), "Add coins")) AddCoins();
    if (gui.Button(row(0.35f), "Clear coins")) ClearCoins();
}

}  // namespace vantor
