#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace vantor {

class VerticalFogEffect;

/// An arena's mist. While it is enabled it drives the main camera's `VerticalFogEffect`, if there is one; when it goes
/// it takes the density to 0, so that other arenas do not pay for the pass.
class HeightFogZone final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    Color _color = WHITE;
    float _startHeight = -5;  // thickest at and below this world height
    float _endHeight = 0;     // gone at this one
    float _density = 1;       // 0 to 1

    Handle<VerticalFogEffect> _effect;
};

}  // namespace vantor
