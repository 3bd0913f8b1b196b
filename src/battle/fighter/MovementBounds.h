#pragma once

#include "engine/core/Component.h"

namespace vantor {

/// A range of movement, in world units.
struct LevelBoundsData {
    static const LevelBoundsData Default;

    float MinX = -5;
    float MaxX = 5;
    float MinY = 0;
    float MaxY = 6;

    void Describe(Fields& fields);
};

inline constexpr LevelBoundsData LevelBoundsData::Default{};

/// The part of the arena that a fighter may move in. Those who move the fighter keep to it.
class MovementBounds final : public Component {
public:
    void Describe(Fields& fields) override;

    float MinX() const { return _minX; }
    float MaxX() const { return _maxX; }
    float MinY() const { return _minY; }
    float MaxY() const { return _maxY; }

    void SetBounds(float minX, float maxX, float minY, float maxY);
    void SetBounds(const LevelBoundsData& bounds) { SetBounds(bounds.MinX, bounds.MaxX, bounds.MinY, bounds.MaxY); }

    /// Leaves z as it is.
    Vec3 Clamp(Vec3 position) const;

private:
    void OnDrawGizmos(Gizmos& gizmos) const override;

    float _minX = LevelBoundsData::Default.MinX;
    float _maxX = LevelBoundsData::Default.MaxX;
    float _minY = LevelBoundsData::Default.MinY;
    float _maxY = LevelBoundsData::Default.MaxY;
};

}  // namespace vantor
