/*
 * Holds a rectangle in x and y and limits positions to it on request; it moves nothing itself. The
 * limits come from the described fields and can be replaced while the game runs.
 */
#include "battle/fighter/MovementBounds.h"

#include "engine/assets/Fields.h"
#include "engine/core/Gizmos.h"
#include "engine/core/Log.h"

namespace vantor {

namespace {

constexpr Color BOUNDS_COLOR{0, 1, 1, 1};

}  // namespace

void LevelBoundsData::Describe(Fields& fields) {
    fields("MinX", MinX)("MaxX", MaxX)("MinY", MinY)("MaxY", MaxY);
    // Equal limits pass, and pin that axis to a single value.
    fields.Check(MinX <= MaxX, "MaxX", "is below MinX");
    fields.Check(MinY <= MaxY, "MaxY", "is below MinY");
}

void MovementBounds::Describe(Fields& fields) {
    fields("_minX", _minX)("_maxX", _maxX)("_minY", _minY)("_maxY", _maxY);
    fields.Check(_minX <= _maxX, "_maxX", "is below _minX");
    fields.Check(_minY <= _maxY, "_maxY", "is below _minY");
}

// Each minimum must not exceed its maximum, because `glm::clamp` has no defined result for a
// reversed range.
void MovementBounds::SetBounds(float minX, float maxX, float minY, float maxY) {
    _minX = minX;
    _maxX = maxX;
    _minY = minY;
    _maxY = maxY;
    Log::Info("[MovementBounds] {} bounds updated — X:[{}, {}]  Y:[{}, {}]", Object().Name(), minX, maxX, minY, maxY);
}

Vec3 MovementBounds::Clamp(Vec3 position) const {
    // With the default limits, (7, -1, 3) becomes (5, 0, 3).
    return {glm::clamp(position.x, _minX, _maxX), glm::clamp(position.y, _minY, _maxY), position.z};
}

void MovementBounds::OnDrawGizmos(Gizmos& gizmos) const {
    // Drawn flat at z 0, as depth has no limits.
    const Vec3 min{_minX, _minY, 0};
    const Vec3 max{_maxX, _maxY, 0};
    gizmos.Box((min + max) * 0.5f, max - min, NO_ROTATION, BOUNDS_COLOR);
}

}  // namespace vantor
