#pragma once

#include <vector>

#include "engine/ui/UIElement.h"

namespace vantor {

/// Throws pieces from its object's rectangle each time it is enabled, on real time: scraps of coloured paper, or copies
/// of a sprite. They tumble, slow down in the air, fall and fade.
class Confetti final : public UIElement {
public:
    void Describe(Fields& fields) override;
    void Draw(const UIFrame& frame, UIDrawList& list) const override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    int _count = 40;
    const Sprite* _sprite = nullptr;
    std::vector<Color> _colors{WHITE};
    Vec2 _size{30, 18};      // of the largest piece
    float _direction = -90;  // degrees clockwise from the right
    float _spread = 360;     // degrees
    float _speed = 2400;     // of the fastest piece, in canvas units a second
    float _fallSpeed = 420;  // what the air lets them reach
    float _delay = 0;
    float _lifetime = 3;

    float _elapsed = 0;
    std::uint64_t _seed = 0;
};

}  // namespace vantor
