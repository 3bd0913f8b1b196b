#include "frontend/UIPanel.h"

#include "engine/ui/Button.h"
#include "frontend/UIFlowController.h"

namespace vantor {

void UIPanel::Show() {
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
    button->OnClick.Subscribe(this, [handler] {
        if (auto flow = UIFlowController::Instance()) (flow.Get()->*handler)();
    });
}

}  // namespace vantor
