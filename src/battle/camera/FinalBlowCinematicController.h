#pragma once

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"

namespace vantor {

class CameraFollow;

/// Swings the camera round to the attacker's side on a kill, holds it there and brings it back, all in real time.
class FinalBlowCinematicController final : public Component, public Singleton<FinalBlowCinematicController> {
public:
    void Describe(Fields& fields) override;

    /// A second kill starts afresh from wherever the camera is; offsets never add up.
    void TriggerFinalBlow(const SceneObject& attacker, const SceneObject& victim);

private:
    void OnCreate() override;

    Routine FinalBlow(Vec3 offset);
    Routine MoveTo(Vec3 offset, float speed);

    Handle<CameraFollow> _cameraFollow;
    float _cinematicOffsetX = 2;  // positive; its sign is chosen for each kill
    float _cinematicOffsetY = 2;
    float _cinematicOffsetZ = -4;
    float _snapInSpeed = 20;  // whole moves a second
    float _restoreSpeed = 4;
    float _holdDuration = 0.4f;

    Vec3 _originalOffset{0};
    RoutineHandle _routine;
};

}  // namespace vantor
