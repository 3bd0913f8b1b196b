#pragma once

#include <string>
#include <vector>

#include "battle/line/AnchorSelector.h"
#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "engine/input/InputActions.h"

namespace vantor {

class Camera;
class Health;
class HumanoidAnchorProvider;
class Line;
class LineFollower;
class Template;

/// Turns the finger into the player's strokes. A press starts a line at the nearest limb, the line keeps the finger's
/// shape from there, and the release hands it to the player's follower. It stays on screen until the run ends.
///
/// Disabling the manager drops a stroke that is still being drawn.
class DrawManager final : public Component, public Singleton<DrawManager> {
public:
    void Describe(Fields& fields) override;

    /// Without a health, the player counts as alive.
    void SetPlayerReferences(Handle<LineFollower> follower, Handle<HumanoidAnchorProvider> anchorProvider,
                             Handle<Health> health);

    /// Drops the stroke being drawn and the lines of earlier ones.
    void ClearAllLines();

    /// Whether a press would start a stroke right now.
    bool CanDraw() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnPress();
    void OnRelease();
    void Launch(Line& line);
    void CancelStroke();
    void DestroyLine(Handle<SceneObject> line);
    void DestroySpawnedLines();
    void StopAwaitingCompletion();

    bool IsPlayerDead() const;
    Vec3 GetWorldPosition() const;
    Vec3 ProjectOntoPlane(Vec3 point) const;
    void AddPoint(Vec3 point);

    Handle<Camera> _cam;  // the main one when the scene names none
    const Template* _linePrefab = nullptr;
    Handle<LineFollower> _follower;
    Handle<HumanoidAnchorProvider> _anchorProvider;
    Handle<Health> _playerHealth;
    float _drawDepth = 10;  // along the pointer's ray, when that misses the drawing plane
    LayerMask _groundLayer;
    float _groundClearance = 0.05f;
    bool _enableDrawCooldown = true;
    float _drawCooldown = 0.5f;  // game seconds from a release to the next press that counts
    bool _blockDrawWhileMoving = true;

    PressAction drawInput;
    PositionAction _positionAction;
    AnchorSelector _anchorSelector;
    Handle<Line> _currentLine;
    Plane _drawPlane;
    Vec3 _anchorOffset{0};  // from the finger to the line
    std::string _currentAnchorName;
    std::vector<Vec3> _rawPoints;  // one for each frame of the stroke, however close
    std::vector<Handle<SceneObject>> _spawnedLines;
    Subscription _onCompleted = Subscription::None;
    float _cooldownEndTime = -1;
};

}  // namespace vantor
