/*
 * Replays the transitions under this object, waits out the display time and then calls the flow.
 * Hiding the panel first stops the wait, so the flow is not told.
 */
#include "frontend/panels/KOPanel.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UITransition.h"
#include "frontend/UIFlowController.h"

namespace vantor {

void KOPanel::Describe(Fields& fields) {
    fields("_displayDuration", _displayDuration);
}

void KOPanel::OnShow() {
    for (UITransition* transition : Object().GetAllInChildren<UITransition>()) transition->Replay();
    Restart(_routine, Display());
}

void KOPanel::OnHide() {
    _routine.Stop();
}

Routine KOPanel::Display() {
    co_await Seconds(_displayDuration);
    if (_flow) _flow->KO_OnComplete();
}

}  // namespace vantor
