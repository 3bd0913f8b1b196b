/*
 * Switches a panel's object together with its visible flag, and forwards button clicks to the flow
 * controller.
 */
#include "frontend/UIPanel.h"

#include "engine/ui/Button.h"
#include "frontend/UIFlowController.h"

namespace vantor {

void UIPanel::Show() {
    _flow = UIFlowController::Instance();
    Object().SetActive(true);
    _isVisible = true;
    OnShow();
}

void UIPanel::Hide() {
    OnHide();
    Object().SetActive(false);
    _isVisible = false;
}

void UIPanel::RouteToFlow(Handle<Button> button, void (UIFlowController::*handler)()) const {
    if (!button) return;
    button->OnClick.Subscribe(this, [this, handler] {
        // `_flow` is read at the click and not when subscribing, because panels route their
        // buttons before their first show sets it.
        if (_flow) (_flow.Get()->*handler)();
    });
}

}  // namespace vantor
