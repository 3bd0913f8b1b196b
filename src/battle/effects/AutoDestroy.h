#pragma once

#include "engine/core/Component.h"

namespace vantor {

/// Removes a spawned effect once it has played.
class AutoDestroy final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool _useParticleDuration = true;  // if the object has a particle system
    float _lifetime = 2;               // game seconds, otherwise
    float _endTime = 0;
};

}  // namespace vantor
