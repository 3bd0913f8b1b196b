#include "frontend/UIPanel.h"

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

}  // namespace vantor
