#pragma once

#include "frontend/UIPanel.h"

namespace vantor {

class Button;
class Image;

/// Shown after the player's death. It stays until the player retries, or earns a revive with a rewarded advertisement.
class LevelFailPanel final : public UIPanel {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    void OnRetryClicked();
    void OnReviveClicked();
    void RefreshPortrait();

    Handle<Button> _retryButton;
    Handle<Button> _reviveButton;
    Handle<Image> _defeatPortraitImage;
};

}  // namespace vantor
