#pragma once

#include <vector>

#include "battle/enemy/EnemyPatternSelector.h"
#include "engine/core/Math.h"

namespace vantor {

class Fields;

/// Rules the six shapes out from a few measures, for an enemy that has no recording of one.
class EnemyLineGenerator {
public:
    struct Settings {
        float LineHeight = 2.5f;  // of a vertical stroke, and of the rise of a diagonal or an uppercut
        float SineAmplitude = 0.6f;
        float SineCycles = 2.5f;
        float MinLineLength = 2.5f;  // the shortest reach along x
        float GroundY = 0;
        float GroundClearance = 0.05f;

        void Describe(Fields& fields);
    };

    /// `settings` must outlive the generator.
    explicit EnemyLineGenerator(const Settings& settings) : _settings(settings) {}

    /// World points from the anchor on: at least two, or none with a warning. Horizontals, diagonals and waves run
    /// towards the player for `Forward` and `Up`, and otherwise away; ovals and uppercuts always run towards it.
    std::vector<Vec3> Generate(EnemyPattern pattern, LineDirection direction, Vec3 anchorWorldPos,
                               Vec3 playerPosition) const;

private:
    std::vector<Vec3> LayOut(EnemyPattern pattern, LineDirection direction, Vec3 anchor, Vec3 player) const;
    float Floor() const { return _settings.GroundY + _settings.GroundClearance; }

    const Settings& _settings;
};

}  // namespace vantor
