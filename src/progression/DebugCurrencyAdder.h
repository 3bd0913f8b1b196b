#pragma once

#include "engine/core/Component.h"

namespace vantor {

class Gui;

/// A testing aid that adds or clears coins, from two buttons that it shows while it is enabled.
class DebugCurrencyAdder final : public Component {
public:
    void Describe(Fields& fields) override;

    void AddCoins();
    void ClearCoins();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI(Gui& gui);

    int _addAmount = 10000;
};

}  // namespace vantor
