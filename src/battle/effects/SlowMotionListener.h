#pragma once

#include "engine/core/Component.h"

namespace vantor {

class AnimationEventReceiver;

/// Lets its fighter's clips arm slow motion for the next hit. The end of the attack disarms it.
class SlowMotionListener final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<AnimationEventReceiver> _animEventReceiver;
};

}  // namespace vantor
