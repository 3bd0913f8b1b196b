/*
 * Shows the sample stroke in a loop. Play clears whatever ran before and starts Loop, which waits
 * for an anchor provider, has PlaceStroke fill _points with world positions, and awaits Trace to
 * move the hand and the ghost line along them. The points stay in place between passes, so
 * ShownStroke can be read during the pause too. Play and Hide both clean up through Stop.
 */
#include "tutorial/TutorialHandPointer.h"

#include <algorithm>

#include "battle/enemy/EnemyLineRecording.h"
#include "battle/enemy/EnemyRecordedLineSelector.h"
#include "battle/line/HumanoidAnchorProvider.h"
#include "battle/line/Line.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace vantor {
namespace {

constexpr float SLOWEST_DRAW_SPEED = 0.01f;
constexpr float IMAGINED_TARGET_DISTANCE = 2;
constexpr int PUNCH_VIBRATO = 4;
constexpr float PUNCH_ELASTICITY = 0.5f;

}  // namespace

void TutorialHandPointer::Describe(Fields& fields) {
    fields("_handIcon", _handIcon)("_canvasGroup", _canvasGroup)("_drawSpeed", _drawSpeed);
    fields("_loopPauseDuration", _loopPauseDuration);
    fields("_fadeInDuration", _fadeInDuration)("_fadeOutDuration", _fadeOutDuration);
    fields("_waypointPunchScale", _waypointPunchScale)("_waypointPunchDuration", _waypointPunchDuration);
    fields("_lineSelector", _lineSelector)("_linePrefab", _linePrefab)("_cam", _cam);
}

void TutorialHandPointer::OnCreate() {
    if (!_canvasGroup) _canvasGroup = Sibling<CanvasGroup>();
}

void TutorialHandPointer::Play(const EnemyLineRecording* recording, std::string anchorName) {
    Stop();
    Object().SetActive(true);
    if (_canvasGroup) _canvasGroup->SetAlpha(0);  // or the hand would flash where it last was
    Restart(_animRoutine, Loop(recording, std::move(anchorName)));
}

void TutorialHandPointer::Hide() {
    Stop();
    Object().SetActive(false);
}

void TutorialHandPointer::Stop() {
    _animRoutine.Stop();
    if (_handIcon) Tweens::Kill(_handIcon->Object());
    if (_canvasGroup) Tweens::Kill(*_canvasGroup);
    DestroyGhostLine();
    // ShownStroke is empty from here until the loop places the next stroke, at least one frame
    // later.
    _points.clear();
}

void TutorialHandPointer::DestroyGhostLine() {
    // The handle is emptied before the line is destroyed, so a repeated call finds nothing to do.
    if (const auto line = std::exchange(_activeLine, nullptr)) line->Object().Destroy();
}

Routine TutorialHandPointer::Loop(const EnemyLineRecording* recording, std::string anchorName) {
    co_await NextFrame();
    for (;;) {
        if (!_cam) _cam = Camera::Main();
        // The provider may be set after Play, so its absence is retried each frame, while a
        // missing recording ends the loop.
        if (!_anchorProvider) {
            Log::Warning("[TutorialHandPointer] AnchorProvider is null — waiting...");
            co_await NextFrame();
            continue;
        }
        if (!recording) co_return Log::Warning("[TutorialHandPointer] LineRecording is null — stopping.");

        PlaceStroke(*recording, anchorName);
        // Tracing needs at least one segment. A shorter stroke is skipped, but the loop tries
        // again after the pause.
        if (_points.size() >= 2) {
            co_await Trace();
        } else {
            Log::Warning("[TutorialHandPointer] No points for '{}'.", recording->ShapeLabel);
        }
        co_await RealSeconds(_loopPauseDuration);
    }
}

void TutorialHandPointer::PlaceStroke(const EnemyLineRecording& recording, const std::string& anchorName) {
    const SceneObject& player = _anchorProvider->Object();
    const Vec3 firstAnchor = _anchorProvider->GetAnchors().front().WorldPosition;
    // An unknown anchor name falls back to the first anchor. The anchor list must not be empty,
    // since its front is read in either case.
    const Vec3 start =
        anchorName.empty() ? player.Position() : _anchorProvider->FindAnchor(anchorName).value_or(firstAnchor);
    if (_lineSelector) {
        // The selector wants a target as well as a start, so one is made up 2 units to the
        // player's right.
        _points =
            _lineSelector->GetPoints(recording.ShapeLabel, start, start + IMAGINED_TARGET_DISTANCE * player.Right());
        return;
    }
    // Recorded points are offsets from the start: (1, 0, 0) with a start of (5, 0, 2) becomes (6,
    // 0, 2).
    _points = recording.Points;
    for (Vec3& point : _points) point += start;
}

Routine TutorialHandPointer::Trace() {
    if (_linePrefab) _activeLine = _linePrefab->Instantiate(_points.front()).Get<Line>();
    MoveTo(_points.front());
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
        co_await _canvasGroup->FadeTo(1, _fadeInDuration).InRealTime();
    }

    for (std::size_t i = 1; i < _points.size(); ++i) {
        // A segment of 1.5 units at the default speed of 3 takes 0.5 seconds. The lower bound
        // keeps a speed of zero from dividing by zero, and a segment of no length skips the inner
        // loop.
        const float seconds = glm::distance(_points[i - 1], _points[i]) / std::max(_drawSpeed, SLOWEST_DRAW_SPEED);
        for (float elapsed = 0; elapsed < seconds;) {
            elapsed += Time::RealDelta();
            MoveTo(Lerp(_points[i - 1], _points[i], elapsed / seconds));
            co_await NextFrame();
        }
    }

    if (_handIcon) {
        // The pulse is not awaited, so it plays while the hand fades out.
        Tweens::PunchScale(_handIcon->Object(), Vec3(_waypointPunchScale), _waypointPunchDuration, PUNCH_VIBRATO,
                           PUNCH_ELASTICITY)
            .InRealTime();
    }
    if (_canvasGroup) co_await _canvasGroup->FadeTo(0, _fadeOutDuration).InRealTime();
    DestroyGhostLine();
}

void TutorialHandPointer::MoveTo(Vec3 point) const {
    if (_handIcon && _cam) _handIcon->SetScreenPosition(_cam->WorldToScreenPoint(point));
    if (_activeLine) _activeLine->SetPosition(point);
}

}  // namespace vantor
