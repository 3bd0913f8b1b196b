/*
 * Draws a burst of pieces whose positions, turns and fading are computed anew each frame from the
 * elapsed time and a seed. Enabling restarts the clock and picks the seed, updating advances the
 * clock, and drawing changes neither.
 */
#include "frontend/widgets/Confetti.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"

namespace vantor {
namespace {

constexpr int MOST_PIECES = 500;
constexpr float AIR_DRAG = 3.2f;  // per second
constexpr float SLOWEST_SHARE = 0.2f;
constexpr float LEAST_SHARE = 0.6f;   // of size, fall speed and lifetime
constexpr float FASTEST_SPIN = 420;   // degrees a second
constexpr float FASTEST_TUMBLE = 12;  // radians a second
constexpr float SWAY = 22;
constexpr float FADE_SECONDS = 0.35f;

}  // namespace

void Confetti::Describe(Fields& fields) {
    fields.InRange("_count", _count, 0, MOST_PIECES)("_sprite", _sprite)("_colors", _colors)("_size", _size);
    fields("_direction", _direction)("_spread", _spread)("_speed", _speed)("_fallSpeed", _fallSpeed);
    fields("_delay", _delay)("_lifetime", _lifetime).Check(!_colors.empty(), "_colors", "must not be empty");
}

// A piece's flight has a closed form, so the same random numbers each frame stand in for any stored state.
void Confetti::Draw(const UIFrame& frame, UIDrawList& list) const {
    const float age = _elapsed - _delay;
    if (age < 0 || age > _lifetime) return;
    // Seconds of full-speed flight that drag leaves after this age: about 0.3 at age 1, and never
    // more than 1 / 3.2 = 0.3125. At speed 2400 a piece therefore flies at most 750 units.
    const float coasted = (1 - std::exp(-AIR_DRAG * age)) / AIR_DRAG;

    // Reseeding gives each piece the same numbers every frame. The draws must keep their number
    // and order, or pieces would jump.
    RandomGenerator random(_seed);
    const auto share = [&random] { return random.Range(LEAST_SHARE, 1.0f); };
    for (int i = 0; i < _count; ++i) {
        const float heading = glm::radians(_direction + _spread * random.Range(-0.5f, 0.5f));
        const float tumble = FASTEST_TUMBLE * share() * age;
        Vec2 place = frame.size;
        place.x *= random.Value();
        place.y *= random.Value();
        place += Vec2(std::cos(heading), std::sin(heading)) * _speed * random.Range(SLOWEST_SHARE, 1.0f) * coasted;
        // The fall starts slowly and nears full fall speed: at age 1 it has covered about 0.7
        // seconds' worth.
        place += Vec2(SWAY * std::sin(tumble / 2), _fallSpeed * share() * (age - coasted));

        const float turn = FASTEST_SPIN * random.Range(-1.0f, 1.0f) * (age + 1);
        const Vec2 scale = Vec2(1, std::cos(tumble)) * share();
        UIFrame piece = frame.Part({place - _size / 2.0f, place + _size / 2.0f});
        piece.toScreen = piece.toScreen * Affine2::About(_size / 2.0f, Vec2(0), turn, scale);
        // With a lifetime of 3 and a share of 0.6, a piece is gone at 1.8 seconds and starts
        // fading at 1.45.
        piece.alpha *= Clamp01((_lifetime * share() - age) / FADE_SECONDS);
        list.push_back({piece, ImageStyle{.sprite = _sprite, .color = _colors[i % _colors.size()]}});
    }
}

void Confetti::OnEnable() {
    _elapsed = 0;
    // The object's name lets emitters enabled in the same frame throw different patterns.
    _seed = Time::FrameCount() + std::hash<std::string>()(Object().Name());
}

void Confetti::OnUpdate() {
    _elapsed += Time::RealDelta();
}

}  // namespace vantor
