#pragma once

#include "engine/core/Component.h"

namespace vantor {

class EventSystem;
class InputModule;

/// Gives a panel of the package its own interface input, but only in a scene that has none.
class EventSystemEnabler final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Handle<EventSystem> m_EventSystem;
    Handle<InputModule> m_InputModule;
};

}  // namespace vantor
