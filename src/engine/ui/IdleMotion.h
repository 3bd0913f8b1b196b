#pragma once

#include "engine/ui/UIElement.h"

namespace vantor {

/// Keeps a decoration alive, on real time. It turns by "spin" degrees a second; and once in each "period" it swells by
/// the share "pulse", bobs by "bob" and rocks by "sway" degrees. "phase" (0..1) sets neighbours out of step. Only the
/// picture moves.
class IdleMotion final : public UIElement {
public:
    void Describe(Fields& fields) override;
    void Modify(UIPlacement& placement) const override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    float _spin = 0;
    float _pulse = 0;
    Vec2 _bob{0};
    float _sway = 0;
    float _period = 1.4f;
    float _phase = 0;

    double _elapsed = 0;
};

}  // namespace vantor
