#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace vantor {

class LineRenderer;

/// A polyline that is sampled by arc length, in world units. Distances beyond either end are clamped.
class ILinePath {
public:
    virtual ~ILinePath() = default;

    virtual int PointCount() const = 0;
    virtual float TotalLength() const = 0;
    virtual Vec3 GetPositionAtDistance(float distance) const = 0;

    /// Of unit length; +z where the path has no direction.
    virtual Vec3 GetDirectionAtDistance(float distance) const = 0;
};

/// A path over its own copy of some points. Sampling takes logarithmic time.
class LinePath final : public ILinePath {
public:
    explicit LinePath(std::span<const Vec3> points);
    explicit LinePath(const LineRenderer& renderer);

    int PointCount() const override { return static_cast<int>(_points.size()); }
    float TotalLength() const override { return _distances.empty() ? 0 : _distances.back(); }
    Vec3 GetPositionAtDistance(float distance) const override;
    Vec3 GetDirectionAtDistance(float distance) const override;

private:
    /// The last segment that starts at or before the distance. Needs two points.
    std::size_t FindSegment(float distance) const;

    std::vector<Vec3> _points;
    std::vector<float> _distances;  // along the path, to each point
};

}  // namespace vantor
