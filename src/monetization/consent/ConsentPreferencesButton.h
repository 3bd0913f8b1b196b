#pragma once

#include "engine/core/Component.h"

namespace vantor {

class Button;

/// Lets the user reopen the privacy options. It shows "buttonParent" only where the law asks for such a button.
class ConsentPreferencesButton final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Ignored while the form is already on its way or open. A click on "_button" calls it.
    void OpenSettings();

private:
    void OnStart() override;

    Handle<SceneObject> buttonParent;
    Handle<Button> _button;
    bool isLoading = false;
};

}  // namespace vantor
