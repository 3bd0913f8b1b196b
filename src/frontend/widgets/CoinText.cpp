/*
 * Writes coin amounts with grouped thousands; the balance is read once per call, so a label must
 * be refreshed after each change.
 */
#include "frontend/widgets/CoinText.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "progression/PlayerCurrencyService.h"

namespace vantor {

void CoinText::ShowBalance(Handle<Text> label) {
    const auto currency = PlayerCurrencyService::Instance();
    if (label && currency) label->SetText(Format::N0(currency->Balance()));
}

void CoinText::ShowGain(Handle<Text> label, int amount) {
    if (label) label->SetText("+" + Format::N0(amount));
}

}  // namespace vantor
