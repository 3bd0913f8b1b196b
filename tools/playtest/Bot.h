#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Random.h"
#include "playtest/FingerStroke.h"

namespace vantor {

struct BotSettings {
    float interval = 1.2f;   // game seconds from one press to the next, on average
    float aimError = 0.25f;  // world units by which a stroke may end off its mark, each way
    float tremor = 0.03f;    // world units by which each point may stray
};

/// Plays as a fair player would, through the pointer alone: it sees where the fighters stand, and draws a varied,
/// slightly shaky stroke from one of its limbs at the nearest enemy. It waits while no fight is on, so it presses no
/// buttons. It has its own dice, and leaves the game's alone.
class Bot {
public:
    explicit Bot(std::uint64_t seed, BotSettings settings = {}) : _settings(settings), _random(seed) {}

    /// Switching it off lifts the finger. It starts switched on.
    void SetEnabled(bool enabled);

    /// To be called before each frame, which will last `frameSeconds`.
    void Update(float frameSeconds);

    int StrokeCount() const { return _strokeCount; }

    /// True while the finger is down.
    bool IsDrawing() const { return _stroke.has_value(); }

private:
    std::optional<FingerStroke> PlanStroke();
    Vec2 Scatter(float reach);

    BotSettings _settings;
    RandomGenerator _random;
    std::optional<FingerStroke> _stroke;
    float _wait = 0;  // game seconds
    int _strokeCount = 0;
    bool _enabled = true;
};

}  // namespace vantor
