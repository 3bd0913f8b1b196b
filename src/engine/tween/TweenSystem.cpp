/*
 * Owns the tweens and steps them once a frame. Callbacks may kill tweens, start others or destroy
 * targets, so activity is checked again after each one. Ended tweens stay in the list until the
 * sweep that closes `Run`.
 */
#include "engine/tween/TweenSystem.h"

#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace vantor {
namespace {

void Advance(TweenState& tween) {
    tween.elapsed += tween.realTime ? Time::RealDelta() : Time::Delta();
    if (tween.elapsed < tween.delay) return;

    if (!std::exchange(tween.started, true) && tween.onStart) tween.onStart();
    if (!tween.IsActive()) return;

    // `elapsed` includes the delay: with delay 0.2, duration 0.5 and elapsed 0.45 the progress is
    // 0.5. A duration of zero finishes in one step.
    const float progress = tween.duration > 0 ? (tween.elapsed - tween.delay) / tween.duration : 1;
    tween.step(Eased(tween.ease, progress));
    if (progress < 1 || !tween.IsActive()) return;

    // Set before the callback, so that a `Kill` from within it does not run `onKill` and undo a
    // finished tween.
    tween.ended = true;
    if (tween.onComplete) tween.onComplete();
}

}  // namespace

void TweenState::Kill() {
    // This also skips `onKill` when the target is gone, which it may refer to.
    if (!IsActive()) return;
    ended = true;
    if (onKill) onKill();
}

TweenState& TweenSystem::Add(const Tracked& target, float duration, std::function<void(float)> step) {
    TweenState& tween = *_tweens.emplace_back(std::make_unique<TweenState>());
    tween.target = target.TrackingId();
    tween.duration = duration;
    tween.step = std::move(step);
    return tween;
}

void TweenSystem::KillAllOf(const Tracked& target) {
    for (const auto& tween : _tweens) {
        if (tween->target == target.TrackingId()) tween->Kill();
    }
}

void TweenSystem::Run() {
    // The count is fixed first, so tweens added by callbacks wait a frame. Adding may move the
    // vector's storage, hence the index; the states themselves stay put on the heap.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (!tween.IsActive()) continue;
        try {
            Advance(tween);
        } catch (...) {
            // A tween that throws is dropped, without `onComplete` or `onKill`, and the rest still
            // advance.
            tween.ended = true;
            ReportCurrentException("a tween");
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
}

}  // namespace vantor
