#pragma once

#include "engine/core/Component.h"

namespace vantor {

class Button;
class UIFlowController;

/// One screen of the front end, on an object of its own that is active while the screen shows.
///
/// The hooks run on every call, whatever the state: `OnShow` on a panel that is already visible, and `OnHide` on one
/// that is hidden or has not even been created yet.
class UIPanel : public Component {
public:
    bool IsVisible() const { return _isVisible; }

    /// Activates the object, then calls `OnShow`.
    void Show();

    /// Calls `OnHide`, then deactivates the object.
    void Hide();

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

    /// Has each click of the button, if there is one, call that handler of the scene's flow.
    void RouteToFlow(Handle<Button> button, void (UIFlowController::*handler)()) const;

    Handle<UIFlowController> _flow;  // known from the first show on; empty in a scene without one

private:
    bool _isVisible = false;
};

}  // namespace vantor
