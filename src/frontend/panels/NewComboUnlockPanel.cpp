/*
 * Fills a popup with a combo's name and drawing, and hands its one button to the flow, which
 * decides what follows.
 */
#include "frontend/panels/NewComboUnlockPanel.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/UIFlowController.h"

namespace vantor {

void NewComboUnlockPanel::Describe(Fields& fields) {
    fields("_comboNameText", _comboNameText)("_comboDrawingPreview", _comboDrawingPreview);
    fields.Required("_gotItButton", _gotItButton);
}

// Call this for each combo, since the texts are not reset on show. A null drawing is passed on to
// the image.
void NewComboUnlockPanel::Inject(std::string_view comboName, const Sprite* drawingPreview) {
    if (_comboNameText) _comboNameText->SetText(comboName);
    if (_comboDrawingPreview) _comboDrawingPreview->SetSprite(drawingPreview);
}

void NewComboUnlockPanel::OnCreate() {
    RouteToFlow(_gotItButton, &UIFlowController::NewCombo_OnGotIt);
}

}  // namespace vantor
