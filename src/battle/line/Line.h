#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vantor {

class LineRenderer;

/// A stroke on screen, which grows a point at a time. Whoever spawns it destroys it.
class Line final : public Component {
public:
    /// A point is kept only when it lies further than this from the last one kept.
    static constexpr float RESOLUTION = 0.1f;

    void Describe(Fields& fields) override;

    /// Appends the point, unless it is too close to the last.
    void SetPosition(Vec3 worldPoint);

    /// Gives the object a convex trigger in the shape of the ribbon as it is now. Needs two points.
    void BakeMeshCollider();

    Handle<LineRenderer> Renderer() const { return _renderer; }

    /// The number of positions in the renderer; 0 without one.
    int PositionCount() const;

private:
    void OnCreate() override;

    Handle<LineRenderer> _renderer;  // the object's own when the template names none
    std::vector<Vec3> _points;
};

}  // namespace vantor
