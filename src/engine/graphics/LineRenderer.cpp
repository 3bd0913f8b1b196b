/*
 * Loads a line's positions and style from data, lets code resize the line, and bakes its ribbon
 * into plain points. The baked ribbon comes from the same BuildRibbon that others can call with
 * their own eye position.
 */
#include "engine/graphics/LineRenderer.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/camera/Camera.h"

namespace vantor {
namespace {

constexpr std::size_t EXPECTED_POSITIONS = 256;
constexpr Vec3 DEFAULT_EYE{0, 0, -1000};

}  // namespace

void LineRenderer::Describe(Fields& fields) {
    fields("positions", _positions)("width", _style.width);
    fields.Check(_style.width > 0, "width", "must be positive");
    fields.InRange("startScale", _style.startScale, 0, 1).InRange("outline", _style.outline, 0, 1);
    fields("startColor", _style.startColor)("endColor", _style.endColor);
    fields("coreColor", _style.coreColor)("outlineColor", _style.outlineColor);
    fields.InRange("overFigures", _style.overFigures, 0, 1);
}

void LineRenderer::SetPositionCount(int count) {
    _positions.reserve(EXPECTED_POSITIONS);  // a stroke grows by a point a frame
    // A negative count clears the line. Shrinking drops positions from the end, and those that
    // remain keep their values.
    _positions.resize(std::max(count, 0), Vec3(0));
}

std::vector<Vec3> LineRenderer::BakeMesh() const {
    const auto camera = Camera::Main();
    Ribbon ribbon;
    // The ribbon's shape depends on the eye, so the result holds for the camera's position at this
    // call only.
    BuildRibbon(ribbon, camera ? camera->Object().Position() : DEFAULT_EYE);

    std::vector<Vec3> corners;
    for (const Ribbon::Vertex& vertex : ribbon.Vertices()) corners.push_back(vertex.position);
    return corners;
}

}  // namespace vantor
