#pragma once

#include "engine/tween/Ease.h"
#include "engine/ui/UIElement.h"

namespace vantor {

/// Eases its object in each time it is enabled: after "delay", over "duration", from the pose "offset", "rotation",
/// "scale" and "alpha" to its place. With "out" it leaves its place for that pose instead; with
/// "waitHidden" it does not show until the delay is over. Files call it "Transition".
///
/// It runs on real time unless "gameTime" is set. Only the picture moves: the pointer finds the object in its place.
class UITransition final : public UIElement {
public:
    void Describe(Fields& fields) override;
    void Modify(UIPlacement& placement) const override;

    void Replay() { _elapsed = 0; }

private:
    void OnEnable() override { Replay(); }
    void OnUpdate() override;

    Vec2 _offset{0};
    float _rotation = 0;
    float _scale = 1;
    float _alpha = 0;
    float _delay = 0;
    float _duration = 0.3f;
    Ease _ease = Ease::OutCubic;
    bool _out = false;
    bool _waitHidden = false;
    bool _gameTime = false;

    float _elapsed = 0;
};

}  // namespace vantor
