#pragma once

#include "frontend/UIPanel.h"

namespace vantor {

class Button;
struct CharacterDefinition;
class Image;
class Sprite;
class Text;

/// Offers the fighter of a completed reward cycle for a rewarded advertisement. Taking or declining it starts the next
/// cycle, and hiding it lets the level-complete panel go on.
class HeroUnlockPanel final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    /// Sets the offer. A fighter that is not free also costs its price.
    void Inject(const CharacterDefinition* character, const Sprite* heroSprite, bool isFree);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    void OnClaimClicked();
    void OnRewarded();
    void OnNoThanksClicked();

    Handle<Text> _heroNameText;
    Handle<Image> _heroImage;
    Handle<Button> _claimButton;
    Handle<Button> _noThanksButton;

    const CharacterDefinition* _targetCharacter = nullptr;
    bool _isFree = false;
};

}  // namespace vantor
