/*
 * Declares a panel whose state is the fighter on show, the cards found in the grid and the card
 * now highlighted. Widgets and tuning values are registered by name through Describe, while those
 * three are found or set at run time.
 */
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/tween/Ease.h"
#include "frontend/UIPanel.h"
#include "frontend/UIPanelID.h"
#include "frontend/widgets/FighterPreview.h"

namespace vantor {

class Button;
class FighterIconSlot;
class Image;
class ScrollRect;
class Text;

/// The fighter shop: cards and arrows put one fighter of the roster on show, to be bought or selected.
class ShopPanel final : public UIPanel {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    // Takes the model and stage away even when the panel is destroyed without being hidden first.
    void OnDestroy() override { _preview.Hide(); }
    void OnShow() override;
    void OnHide() override;

    void CollectSlots();
    void PreviewCharacter(const CharacterDefinition* character);
    void HighlightSlot();
    void CenterOnSlot(const FighterIconSlot& slot);
    void ShowStat(Handle<Text> text, Handle<Image> bar, float value, float fullValue) const;
    void StopTweens() const;

    /// The place in the roster of the fighter on show, or -1.
    int PreviewedIndex() const;
    void StepPreview(int step);

    void OnSelectClicked();
    void OnBuyClicked();
    void OfferCoins(int shortfall) const;

    // Also the handler for balance changes, so it must cope with no fighter being on show.
    void RefreshOffer();
    void RefreshActionButtons();
    void RefreshArrows();
    void RefreshLocks();

    Handle<Text> _coinText;
    Handle<Button> _closeButton;
    FighterPreview _preview;

    Handle<Text> _characterNameText;
    Handle<Text> _healthText;
    Handle<Text> _attackText;
    Handle<Image> _healthFill;
    Handle<Image> _attackFill;
    float _statBarFillDuration = 0.5f;  // seconds
    Ease _statBarFillEase = Ease::OutCubic;

    Handle<Button> _prevButton;
    Handle<Button> _nextButton;
    // When false, the arrows stop at the ends of the roster.
    bool _wrapAround = false;

    Handle<SceneObject> _gridContainer;
    Handle<ScrollRect> _scrollRect;
    float _scrollCenterDuration = 0.35f;  // seconds
    Ease _scrollCenterEase = Ease::OutCubic;

    Handle<Button> _selectButton;
    Handle<Text> _selectButtonText;
    Color _selectNormalColor{0.2f, 0.75f, 0.3f, 1};
    Color _selectDisabledColor{0.55f, 0.55f, 0.55f, 1};
    Handle<Button> _buyButton;
    Handle<Text> _buyButtonText;
    Color _buyNormalColor{0.95f, 0.75f, 0.1f, 1};
    UIPanelID _notEnoughCoinsID = UIPanelID::NotEnoughCoins;

    // Not owned by the panel. It is null until the first preview and outlives a hide, so it may
    // still name the last fighter at the next show.
    const CharacterDefinition* _previewedCharacter = nullptr;
    // Filled on the first show and kept from then on.
    std::vector<Handle<FighterIconSlot>> _slots;
    // Null when the fighter on show has no card.
    Handle<FighterIconSlot> _selectedSlot;
};

}  // namespace vantor
