#include "battle/level/HeightFogZone.h"

#include "battle/level/VerticalFogEffect.h"
#include "engine/assets/Fields.h"
#include "engine/camera/Camera.h"

namespace vantor {

void HeightFogZone::Describe(Fields& fields) {
    fields("_color", _color)("_startHeight", _startHeight)("_endHeight", _endHeight);
    fields.InRange("_density", _density, 0, 1);
}

// Written each frame, because the arena that this one replaces may be disabled after this one is enabled.
void HeightFogZone::OnLateUpdate() {
    if (const auto camera = Camera::Main(); camera && !_effect) _effect = camera->Sibling<VerticalFogEffect>();
    if (!_effect) return;
    _effect->fogColor = _color;
    _effect->fogStartHeight = _startHeight;
    _effect->fogEndHeight = _endHeight;
    _effect->fogDensity = _density;
}

void HeightFogZone::OnDisable() {
    if (_effect) _effect->fogDensity = 0;
}

}  // namespace vantor
