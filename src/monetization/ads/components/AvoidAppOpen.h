#pragma once

#include "engine/core/Component.h"

namespace vantor {

/// Calls off the first-load app-open ad at the first touch of the run, and then deactivates its object.
class AvoidAppOpen final : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace vantor
