/*
 * Moves a distance along a path at a fixed speed and stops it exactly at the effective length.
 * `Initialize` sets that to the whole path, so a shorter run must be set after it.
 */
#include "battle/line/ConstantSpeedTraverser.h"

#include <algorithm>

#include "battle/line/LinePath.h"

namespace vantor {

void ConstantSpeedTraverser::Initialize(const ILinePath& path) {
    _path = &path;
    _effectiveLength = path.TotalLength();
    Reset();
}

float ConstantSpeedTraverser::Step(float deltaTime) {
    if (_isFinished) return _currentDistance;
    // At speed 4 and 0.5 s a step, a length of 5 gives 2, 4, then 6 cut to 5.
    _currentDistance = std::min(_currentDistance + _speed * deltaTime, _effectiveLength);
    _isFinished = _currentDistance >= _effectiveLength;
    return _currentDistance;
}

void ConstantSpeedTraverser::Reset() {
    _currentDistance = 0;
    _isFinished = false;
}

void ConstantSpeedTraverser::SetEffectiveLength(float length) {
    _effectiveLength = std::min(length, _path->TotalLength());
}

}  // namespace vantor
