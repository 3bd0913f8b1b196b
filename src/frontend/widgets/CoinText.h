#pragma once

#include "engine/core/Handle.h"

namespace vantor {

class Text;

/// How the front end writes amounts of coins. A missing label is skipped.
namespace CoinText {

/// The player's coins, as in "1,250". Without a currency service the label stays as it is.
void ShowBalance(Handle<Text> label);

/// As in "+1,250".
void ShowGain(Handle<Text> label, int amount);

}  // namespace CoinText
}  // namespace vantor
