#pragma once

#include <string_view>

#include "recognition/LineDirection.h"

namespace vantor {

class DifficultySettings;

/// Decides which shape an enemy draws, which way and from which limb, by the method that its difficulty names.
class EnemyPatternSelector {
public:
    /// The names are also the labels of recorded lines.
    enum class EnemyPattern { Horizontal, Vertical, Diagonal, UpperCut, Oval, SineWave };

    struct SelectionResult {
        EnemyPattern Pattern;
        LineDirection Direction;  // of the sideways shapes: `Forward` for a right-facing enemy, else `Backward`
        std::string_view AnchorName;
    };

    explicit EnemyPatternSelector(const DifficultySettings& settings) : _settings(&settings) {}

    SelectionResult Select(float distanceToPlayer, bool playerIsAttacking, float enemyHealthRatio, bool playerIsAbove,
                           bool enemyFacingRight) const;

private:
    const DifficultySettings* _settings;
};

using EnemyPattern = EnemyPatternSelector::EnemyPattern;

}  // namespace vantor
