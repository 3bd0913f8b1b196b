#pragma once

#include <array>

#include "engine/core/Component.h"

namespace vantor {

class AnimationEventReceiver;
class ParticleSystem;

/// Lights a trail on the striking limb while the attack's clip asks for one. At most one plays at a time.
class LimbTrailController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// 0 is the right hand, 1 the left hand, 2 the right foot and 3 the left foot; any other only stops the trail.
    void ActivateTrail(int limbIndex);

    /// The particles already emitted live out their time.
    void DeactivateCurrentTrail();

private:
    void OnCreate() override;

    Handle<AnimationEventReceiver> _animEventReceiver;
    std::array<Handle<ParticleSystem>, 4> _trails;
    Handle<ParticleSystem> _activeTrail;
};

}  // namespace vantor
