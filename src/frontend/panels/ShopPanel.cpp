/*
 * Lets the player browse the roster, buy fighters and select one. Opening the shop, clicking a
 * card and pressing an arrow all end in PreviewCharacter, which updates the model, name, stat
 * bars, highlighted card, buttons and arrows together. It stores the fighter in
 * _previewedCharacter, which the click handlers act on and the refresh methods read. Browsing
 * leaves the roster's selection alone; only the Select and Buy handlers change it. While the panel
 * is shown, balance changes also refresh the offer, and that subscription ends when it hides.
 */
#include "frontend/panels/ShopPanel.h"

#include <algorithm>

#include "battle/camera/CameraTargetGroupController.h"
#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frontend/UIFlowController.h"
#include "frontend/UINavigator.h"
#include "frontend/panels/NotEnoughCoinsPanel.h"
#include "frontend/widgets/CoinText.h"
#include "frontend/widgets/FighterIconSlot.h"
#include "monetization/MonetizationServices.h"
#include "progression/CharacterDefinition.h"
#include "progression/CharacterRoster.h"
#include "progression/PlayerCurrencyService.h"
#include "sound/UISFXController.h"

namespace vantor {
namespace {

// Stat values that count as a full bar. ShowStat divides by them, so a fighter with 175 health
// gets a bar filled to 0.5, and one with 45 attack gets 0.75.
constexpr float FULL_BAR_HEALTH = 350;
constexpr float FULL_BAR_ATTACK = 60;

int RosterSize() {
    const auto roster = CharacterRoster::Instance();
    return roster ? static_cast<int>(roster->All().size()) : 0;
}

// Label and button are handled apart, so a label is still written when its button is not assigned.
void ShowAction(Handle<Button> button, Handle<Text> label, std::string_view text, Color color, bool interactable) {
    if (label) label->SetText(text);
    if (!button) return;
    button->SetInteractable(interactable);
    button->SetNormalColor(color);
}

}  // namespace

void ShopPanel::Describe(Fields& fields) {
    _preview.DescribeIn(fields);
    fields("_coinText", _coinText)("_closeButton", _closeButton)("_characterNameText", _characterNameText);
    fields("_healthText", _healthText)("_attackText", _attackText);
    fields("_healthFill", _healthFill)("_attackFill", _attackFill);
    fields("_statBarFillDuration", _statBarFillDuration)("_statBarFillEase", _statBarFillEase);
    fields("_prevButton", _prevButton)("_nextButton", _nextButton)("_wrapAround", _wrapAround);
    fields("_gridContainer", _gridContainer)("_scrollRect", _scrollRect);
    fields("_scrollCenterDuration", _scrollCenterDuration)("_scrollCenterEase", _scrollCenterEase);
    fields("_selectButton", _selectButton)("_selectButtonText", _selectButtonText);
    fields("_selectNormalColor", _selectNormalColor)("_selectDisabledColor", _selectDisabledColor);
    fields("_buyButton", _buyButton)("_buyButtonText", _buyButtonText)("_buyNormalColor", _buyNormalColor);
    fields("_notEnoughCoinsID", _notEnoughCoinsID);
}

void ShopPanel::OnCreate() {
    RouteToFlow(_closeButton, &UIFlowController::Shop_OnClose);
    if (_selectButton) _selectButton->OnClick.Subscribe(this, &ShopPanel::OnSelectClicked);
    if (_buyButton) _buyButton->OnClick.Subscribe(this, &ShopPanel::OnBuyClicked);
    if (_prevButton) _prevButton->OnClick.Subscribe(this, [this] { StepPreview(-1); });
    if (_nextButton) _nextButton->OnClick.Subscribe(this, [this] { StepPreview(1); });
}

void ShopPanel::OnShow() {
    MonetizationServices::Ads::HideBanner();
    if (auto camera = CameraTargetGroupController::Instance()) camera->EnterShopMode();
    if (auto currency = PlayerCurrencyService::Instance()) {
        // Unsubscribing first keeps a single subscription even if the panel is shown again without
        // having been hidden.
        currency->OnBalanceChanged.Unsubscribe(this);
        currency->OnBalanceChanged.Subscribe(this, &ShopPanel::RefreshOffer);
    }

    // Cards are gathered on the first show only. Collecting them again would add a second click
    // handler to each card and list it twice.
    if (_slots.empty()) CollectSlots();
    // OnHide forgets the highlighted slot without switching its highlight off, so every card is
    // cleared here before a new one is marked.
    for (const auto& slot : _slots) slot->SetSelected(false);
    RefreshLocks();
    // PreviewCharacter refreshes the offer too, but it returns early without a fighter and is not
    // reached without a roster. This call keeps the coin text current in those cases.
    RefreshOffer();
    if (auto roster = CharacterRoster::Instance()) PreviewCharacter(roster->SelectedCharacter());
}

void ShopPanel::OnHide() {
    if (auto currency = PlayerCurrencyService::Instance()) currency->OnBalanceChanged.Unsubscribe(this);
    StopTweens();
    _selectedSlot = nullptr;
    _preview.Hide();
    MonetizationServices::Ads::ShowBanner();
}

void ShopPanel::CollectSlots() {
    if (!_gridContainer) return;
    // Inactive cards are included, so a card that is switched on later already has its click
    // handler.
    for (const Handle slot : _gridContainer->GetAllInChildren<FighterIconSlot>(Search::IncludeInactive)) {
        _slots.push_back(slot);
        if (auto* button = slot->Sibling<Button>()) {
            button->OnClick.Subscribe(this, [this, slot] {
                slot->PlayClickAnimation();
                PreviewCharacter(slot->Character);
            });
        }
    }
}

// Puts a fighter on show; null leaves the current one in place. StopTweens has to run before
// HighlightSlot and ShowStat, because they start new scroll and bar animations that a later stop
// would kill.
void ShopPanel::PreviewCharacter(const CharacterDefinition* character) {
    if (!character) return;
    _previewedCharacter = character;
    StopTweens();
    HighlightSlot();
    _preview.Show(character);

    if (_characterNameText) _characterNameText->SetText(character->CharacterName);
    ShowStat(_healthText, _healthFill, character->MaxHealth, FULL_BAR_HEALTH);
    ShowStat(_attackText, _attackFill, character->AttackDamage, FULL_BAR_ATTACK);
    RefreshOffer();
    RefreshArrows();
}

// Moves the highlight from the old card to the one that holds the previewed fighter. A fighter
// without a card leaves no card marked and the list where it is.
void ShopPanel::HighlightSlot() {
    if (_selectedSlot) _selectedSlot->SetSelected(false);
    const auto match =
        std::ranges::find_if(_slots, [this](auto slot) { return slot->IsSelectedCharacter(_previewedCharacter); });
    _selectedSlot = match == _slots.end() ? nullptr : *match;
    if (!_selectedSlot) return;
    _selectedSlot->SetSelected(true);
    CenterOnSlot(*_selectedSlot);
}

void ShopPanel::CenterOnSlot(const FighterIconSlot& slot) {
    if (!_scrollRect || !_scrollRect->Content()) return;
    // Ends any scrolling still under way, which would otherwise pull the content against the
    // tween.
    _scrollRect->StopMovement();
    Tweens::Move(*_scrollRect->Content(), _scrollRect->PositionCentering(slot.Object()), _scrollCenterDuration)
        .SetEase(_scrollCenterEase);
}

void ShopPanel::ShowStat(Handle<Text> text, Handle<Image> bar, float value, float fullValue) const {
    if (text) text->SetText(Format::Fixed(value, 0));
    if (bar) bar->FillTo(value / fullValue, _statBarFillDuration).SetEase(_statBarFillEase);
}

void ShopPanel::StopTweens() const {
    if (_healthFill) Tweens::Kill(*_healthFill);
    if (_attackFill) Tweens::Kill(*_attackFill);
    if (_scrollRect && _scrollRect->Content()) Tweens::Kill(*_scrollRect->Content());
}

// Looks the fighter up by pointer, so it must be the same definition object that the roster holds.
int ShopPanel::PreviewedIndex() const {
    const auto roster = CharacterRoster::Instance();
    if (!roster) return -1;
    const auto all = roster->All();
    const auto match = std::ranges::find(all, _previewedCharacter);
    return match == all.end() ? -1 : static_cast<int>(match - all.begin());
}

void ShopPanel::StepPreview(int step) {
    const int index = PreviewedIndex();
    if (index < 0) return;
    const int count = RosterSize();
    // Adding count keeps the left side of % from going negative: with 5 fighters, stepping back
    // from 0 gives (0 - 1 + 5) % 5 = 4. Without wrapping, the same step is clamped to 0. The count
    // is at least 1 here, since a valid index was found.
    const int next = _wrapAround ? (index + step + count) % count : std::clamp(index + step, 0, count - 1);
    // The roster needs no null check, because PreviewedIndex returns -1 without one.
    PreviewCharacter(CharacterRoster::Instance()->All()[static_cast<std::size_t>(next)]);
}

void ShopPanel::OnSelectClicked() {
    // Only owned fighters can be selected, whatever state the button is in.
    if (!_previewedCharacter || !_previewedCharacter->IsOwned) return;
    if (auto roster = CharacterRoster::Instance()) roster->Select(_previewedCharacter);
    RefreshActionButtons();
}

void ShopPanel::OnBuyClicked() {
    if (!_previewedCharacter || _previewedCharacter->IsOwned) return;

    const auto currency = PlayerCurrencyService::Instance();
    // A price of 500 with a balance of 320 leaves a shortfall of 180. Without a currency service
    // the whole price counts as missing, and the purchase is not tried even if the price is 0.
    const int shortfall = _previewedCharacter->Price - (currency ? currency->Balance() : 0);
    if (!currency || shortfall > 0) {
        OfferCoins(shortfall);
        return;
    }

    const auto roster = CharacterRoster::Instance();
    // A refused purchase ends here, with no selection, sound or refresh.
    if (!roster || !roster->Purchase(_previewedCharacter)) return;
    roster->Select(_previewedCharacter);
    if (auto sounds = UISFXController::Instance()) sounds->PlayPurchase();
    // Locks and buttons show IsOwned as it was when last refreshed, so both are redone once the
    // purchase has gone through.
    RefreshLocks();
    RefreshOffer();
}

void ShopPanel::OfferCoins(int shortfall) const {
    if (auto navigator = UINavigator::Instance()) {
        // The amount is handed over before the panel is shown, so that it is there when the panel
        // opens.
        if (auto* panel = navigator->GetPanel<NotEnoughCoinsPanel>(_notEnoughCoinsID)) panel->Inject(shortfall);
        navigator->ShowPanel(_notEnoughCoinsID);
    }
    if (auto sounds = UISFXController::Instance()) sounds->PlayNotEnoughCoins();
}

void ShopPanel::RefreshOffer() {
    RefreshActionButtons();
    CoinText::ShowBalance(_coinText);
}

// Shows Buy or Select, never both, depending on ownership. The fighter already selected in the
// roster keeps a greyed "Selected" button that cannot be clicked.
void ShopPanel::RefreshActionButtons() {
    if (!_previewedCharacter) return;
    const bool isOwned = _previewedCharacter->IsOwned;
    if (_selectButton) _selectButton->Object().SetActive(isOwned);
    if (_buyButton) _buyButton->Object().SetActive(!isOwned);

    const auto roster = CharacterRoster::Instance();
    if (!isOwned) {
        ShowAction(_buyButton, _buyButtonText, Format::N0(_previewedCharacter->Price), _buyNormalColor, true);
    } else if (roster && roster->SelectedCharacter() == _previewedCharacter) {
        ShowAction(_selectButton, _selectButtonText, "Selected", _selectDisabledColor, false);
    } else {
        ShowAction(_selectButton, _selectButtonText, "Select", _selectNormalColor, true);
    }
}

void ShopPanel::RefreshArrows() {
    if (!CharacterRoster::Instance()) return;
    const int index = PreviewedIndex();
    // Without wrapping, an arrow goes dead at its end of the roster: with 4 fighters, the previous
    // arrow at index 0 and the next arrow at index 3.
    if (_prevButton) _prevButton->SetInteractable(_wrapAround || index > 0);
    if (_nextButton) _nextButton->SetInteractable(_wrapAround || index < RosterSize() - 1);
}

void ShopPanel::RefreshLocks() {
    for (const auto& slot : _slots) slot->RefreshLockState();
}

}  // namespace vantor
