#pragma once

#include <string_view>

#include "recognition/Stroke.h"

namespace vantor {

/// Rates how much a stroke resembles one shape.
class ILinePattern {
public:
    virtual ~ILinePattern() = default;

    virtual std::string_view PatternName() const = 0;

    /// From 0, not this shape, to 1. Fewer than two points score 0. The points must be finite.
    virtual float Recognize(Stroke points) const = 0;
};

/// The mean of how nearly the stroke closes and how evenly it keeps its distance from its centre. Needs eight points.
class OvalPattern final : public ILinePattern {
public:
    std::string_view PatternName() const override { return "Oval"; }
    float Recognize(Stroke points) const override;
};

/// 1 for a flat stroke, falling to 0 where its height reaches half its width.
class HorizontalStraightPattern final : public ILinePattern {
public:
    std::string_view PatternName() const override { return "HorizontalStraight"; }
    float Recognize(Stroke points) const override;
};

/// 1 for an upright stroke, falling to 0 where its width reaches half its height.
class VerticalStraightPattern final : public ILinePattern {
public:
    std::string_view PatternName() const override { return "VerticalStraight"; }
    float Recognize(Stroke points) const override;
};

/// Rises from 0 to 1 as the stroke's box goes from an aspect ratio of 0.4 to 0.8. A circle has a square box too, so a
/// stroke whose ends are less than half the box's diagonal apart scores 0.
class DiagonalPattern final : public ILinePattern {
public:
    std::string_view PatternName() const override { return "Diagonal"; }
    float Recognize(Stroke points) const override;
};

}  // namespace vantor
