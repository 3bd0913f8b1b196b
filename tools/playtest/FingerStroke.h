#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "battle/line/LinePath.h"
#include "engine/core/Math.h"

namespace vantor {

/// One stroke of a finger through the real pointer: it comes down on a limb of the player, passes through some points
/// at an even pace, and lifts. It is worked a frame at a time, so that it can go on beside a script.
class FingerStroke {
public:
    /// `offsets` are from the limb, in world units. Nothing when no camera shows a player with such a limb.
    static std::optional<FingerStroke> From(std::string_view limb, std::span<const Vec2> offsets, float seconds);

    /// The stroke that the tutorial's hand is showing; nothing when it shows none.
    static std::optional<FingerStroke> AfterHand();

    /// Where that limb of the player is; nothing when there is none on show.
    static std::optional<Vec3> FindLimb(std::string_view limb);

    /// Keeps the finger from leaving the screen, as a real one could not.
    void StayOnScreen() { _staysOnScreen = true; }

    /// Posts the pointer's event for the coming frame, which will last `frameSeconds`. False once it has lifted.
    bool Advance(float frameSeconds);

    /// Lifts the finger where it is, if it is down.
    void Lift();

private:
    enum class Stage { Hovering, Moving, Arrived, Lifted };

    FingerStroke(std::span<const Vec3> points, float seconds) : _path(points), _seconds(seconds) {}

    LinePath _path;
    float _seconds;
    float _elapsed = 0;
    Vec2 _position{0};  // pixels
    Stage _stage = Stage::Hovering;
    bool _staysOnScreen = false;
};

}  // namespace vantor
