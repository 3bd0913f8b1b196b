#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace vantor {

class Camera;
class CanvasGroup;
class EnemyLineRecording;
class EnemyRecordedLineSelector;
class HumanoidAnchorProvider;
class Line;
class RectTransform;
class Template;

/// A hand that draws a stroke from the player's limb over and over, leaving a ghost line behind it. It runs in real
/// time, and its object is active only while it plays.
class TutorialHandPointer final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetAnchorProvider(Handle<HumanoidAnchorProvider> provider) { _anchorProvider = provider; }

    /// Starts over with this stroke. For an empty `anchorName` it begins at the player's root.
    void Play(const EnemyLineRecording* recording, std::string anchorName);
    void Hide();

    /// The stroke in the world, as it is being shown.
    const std::vector<Vec3>& ShownStroke() const { return _points; }

private:
    void OnCreate() override;
    void OnDestroy() override { DestroyGhostLine(); }

    void Stop();
    void DestroyGhostLine();
    void PlaceStroke(const EnemyLineRecording& recording, const std::string& anchorName);
    void MoveTo(Vec3 point) const;

    Routine Loop(const EnemyLineRecording* recording, std::string anchorName);
    Routine Trace();

    Handle<RectTransform> _handIcon;
    Handle<CanvasGroup> _canvasGroup;
    float _drawSpeed = 3;  // world units a second
    float _loopPauseDuration = 0.5f;
    float _fadeInDuration = 0.2f;
    float _fadeOutDuration = 0.25f;
    float _waypointPunchScale = 0.15f;  // the pulse at the end of the stroke
    float _waypointPunchDuration = 0.15f;
    Handle<EnemyRecordedLineSelector> _lineSelector;  // picks a recording of the same shape in place of the step's own
    const Template* _linePrefab = nullptr;
    Handle<Camera> _cam;  // the main camera when not set

    Handle<HumanoidAnchorProvider> _anchorProvider;
    std::vector<Vec3> _points;
    RoutineHandle _animRoutine;
    Handle<Line> _activeLine;
};

}  // namespace vantor
