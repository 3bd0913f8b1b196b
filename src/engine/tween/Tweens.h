#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace vantor {

class SceneObject;

/// Starts tweens. Each belongs to a target and dies with it, so its callbacks may use the target freely. It goes on
/// while the target is inactive. Durations are in seconds; the first step comes in this frame's tween phase.
namespace Tweens {

/// Calls `step` each frame with the eased share of the way.
Tween Run(const Tracked& target, float duration, std::function<void(float)> step);

/// Blends a number, a vector or a colour, handing each value to `set`.
template <class T, class Setter>
Tween Value(const Tracked& target, T from, std::type_identity_t<T> to, float duration, Setter set) {
    return Run(target, duration, [from, to, set](float share) { set(from * (1 - share) + to * share); });
}

/// Changes the object's local position from what it is now.
Tween Move(SceneObject& object, Vec3 to, float duration);

/// Swells by `punch` and springs back. `vibrato` is the number of swings in a second, of which there are at least two;
/// `elasticity` (0..1) is how far they reach to the other side.
Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity);

/// Jumps about in the x-y plane, `vibrato` times a second and ever less far, and ends where it began. Each jump turns
/// back on the last, give or take `randomness` degrees.
Tween ShakePosition(SceneObject& object, float duration, float strength, int vibrato, float randomness = 90);

/// Kills every tween of the target.
void Kill(const Tracked& target);

}  // namespace Tweens
}  // namespace vantor
