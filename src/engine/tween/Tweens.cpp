/*
 * Builds each tween from a step function that captures its target by reference, and hands it to
 * `TweenSystem`. Punch and shake first work out a list of offsets, one for each swing, which
 * `Excursion` then walks through from rest and back to rest. Their starting value is read when the
 * tween is made.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"

namespace vantor::Tweens {
namespace {

constexpr int FEWEST_SWINGS = 2;

// Fractions are cut off: 0.25 s at 10 a second gives 2 swings, and so does 0.1 s, through the
// minimum.
int CountSwings(float duration, int vibrato) {
    return std::max(FEWEST_SWINGS, static_cast<int>(duration * static_cast<float>(vibrato)));
}

/// 1 for the first swing, and less for each after it.
float Falloff(int swing, int swings) {
    return 1 - static_cast<float>(swing) / static_cast<float>(swings);
}

/// Leads a value away from `rest` through each of `offsets` and back.
Tween Excursion(SceneObject& object, void (SceneObject::*set)(Vec3), Vec3 rest, std::vector<Vec3> offsets,
                float duration) {
    // Rest is added at both ends, so three swings make five points and four legs.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    auto step = [&object, set, rest, offsets = std::move(offsets)](float share) {
        const float place = share * static_cast<float>(offsets.size() - 1);
        // With four legs, a share of 0.625 gives place 2.5: halfway along leg 2. At share 1 the
        // place is 4, and the limit keeps it at the end of leg 3, so that `leg + 1` stays in the
        // list.
        const std::size_t leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
        (object.*set)(rest + Lerp(offsets[leg], offsets[leg + 1], SmoothStep(place - static_cast<float>(leg))));
    };
    TweenState& state = AppState<TweenSystem>().Add(object, duration, std::move(step));
    // `rest` is whatever the value was at the start. Kill a running punch or shake before starting
    // the next, or the new one takes a displaced value for its rest.
    state.onKill = [&object, set, rest] { (object.*set)(rest); };
    return Tween(&state);
}

}  // namespace

Tween Run(const Tracked& target, float duration, std::function<void(float)> step) {
    return Tween(&AppState<TweenSystem>().Add(target, duration, std::move(step)));
}

Tween Move(SceneObject& object, Vec3 to, float duration) {
    // The start is read now, not when a delay runs out.
    return Value(object, object.LocalPosition(), to, duration, [&object](Vec3 at) { object.SetLocalPosition(at); });
}

Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    const int swings = CountSwings(duration, vibrato);
    std::vector<Vec3> offsets;
    for (int swing = 0; swing < swings; ++swing) {
        // Four swings with elasticity 0.5 reach 1, -0.375, 0.5 and -0.125 times the punch.
        offsets.push_back(punch * Falloff(swing, swings) * (swing % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Excursion(object, &SceneObject::SetLocalScale, object.LocalScale(), std::move(offsets), duration);
}

Tween ShakePosition(SceneObject& object, float duration, float strength, int vibrato, float randomness) {
    // Seeded by the frame, so shakes started in the same frame turn through the same angles if
    // their other settings agree.
    RandomGenerator random(Time::FrameCount());
    const int swings = CountSwings(duration, vibrato);
    std::vector<Vec3> offsets;
    float angle = random.Range(0.0f, 2 * PI);
    for (int swing = 0; swing < swings; ++swing) {
        offsets.push_back(Vec3(std::cos(angle), std::sin(angle), 0) * strength * Falloff(swing, swings));
        // Half a turn, give or take: a randomness of 90 turns by 90 to 270 degrees.
        angle += PI + glm::radians(random.Range(-randomness, randomness));
    }
    // Linear, so that the jumps keep an even pace; the default ease would crowd them towards the
    // start.
    return Excursion(object, &SceneObject::SetLocalPosition, object.LocalPosition(), std::move(offsets), duration)
        .SetEase(Ease::Linear);
}

void Kill(const Tracked& target) {
    AppState<TweenSystem>().KillAllOf(target);
}

}  // namespace vantor::Tweens
