/*
 * Subscribes to the sibling button's click on creation, and looks up the sound controller anew at
 * each click.
 */
#include "sound/UIButtonSFX.h"

#include "engine/ui/Button.h"
#include "sound/UISFXController.h"

namespace vantor {

void UIButtonSFX::OnCreate() {
    auto* button = Sibling<Button>();
    if (!button) return;
    button->OnClick.Subscribe(this, [] {
        if (const auto sounds = UISFXController::Instance()) sounds->PlayButtonClick();
    });
}

}  // namespace vantor
