/*
 * Picks a shape from the distance, the player's attack and height, and the enemy's health, then
 * derives the direction and the limb from it. The difficulty's Quality chooses between fixed
 * rules, a weighted lottery, a mix of both and a plain random draw. The settings are read through
 * a pointer on each call, so they must outlive the selector.
 */
#include "battle/enemy/EnemyPatternSelector.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "battle/enemy/DifficultySettings.h"
#include "battle/line/AnchorPoint.h"
#include "engine/core/Random.h"

namespace vantor {

namespace {

using enum EnemyPatternSelector::EnemyPattern;

// Must equal the number of EnemyPattern values, since patterns are cast to array indices and back.
constexpr int PATTERN_COUNT = 6;
constexpr float CLOSE_RANGE = 1.5f;
constexpr float MIDDLE_RANGE = 3;
constexpr float LONG_RANGE = 6;
constexpr float LOW_HEALTH = 0.3f;
constexpr float HALF_HEALTH = 0.5f;
constexpr float SMART_LOTTERY_CHANCE = 0.15f;
constexpr float WEIGHT_NOISE = 0.3f;

using Weights = std::array<float, PATTERN_COUNT>;

struct Situation {
    float distance;
    bool playerIsAttacking;
    float healthRatio;
    bool playerIsAbove;
};

// The first rule that matches wins, so a player's attack outranks distance and health. The limits
// are strict: a distance of exactly 1.5 already counts as middle range, and a health ratio of
// exactly 0.3 is not yet low.
EnemyPattern PickOptimal(const Situation& now) {
    if (now.playerIsAttacking) return now.playerIsAbove ? Oval : Vertical;
    if (now.distance < CLOSE_RANGE) return UpperCut;
    if (now.distance < MIDDLE_RANGE) return now.healthRatio < LOW_HEALTH ? Oval : Horizontal;
    if (now.distance < LONG_RANGE) return now.playerIsAbove ? Diagonal : Horizontal;
    return now.healthRatio < HALF_HEALTH ? SineWave : Horizontal;
}

// Starts each shape at 1 and adds up the bonuses of all conditions that hold. At distance 1
// against an attacking player on level ground, with full health, Oval gets 1 + 1 + 2 = 4, UpperCut
// 3, Vertical 2.5 and the rest 1.
Weights SituationWeights(const Situation& now) {
    Weights weights;
    weights.fill(1);
    const auto favour = [&](std::initializer_list<std::pair<EnemyPattern, float>> bonuses) {
        for (const auto& [pattern, bonus] : bonuses) weights[static_cast<int>(pattern)] += bonus;
    };
    if (now.distance < CLOSE_RANGE) {
        favour({{UpperCut, 2}, {Oval, 1}});
    } else if (now.distance < MIDDLE_RANGE) {
        favour({{Horizontal, 1.5f}, {UpperCut, 1}});
    } else if (now.distance < LONG_RANGE) {
        favour({{Horizontal, 1}, {Diagonal, 1}});
    } else {
        favour({{SineWave, 2}, {Horizontal, 1}});
    }
    if (now.playerIsAttacking) favour({{Oval, 2}, {Vertical, 1.5f}});
    if (now.playerIsAbove) favour({{Vertical, 1}, {Diagonal, 1.5f}});
    if (now.healthRatio < LOW_HEALTH) favour({{Oval, 1.5f}, {SineWave, 1}, {UpperCut, -0.5f}});
    return weights;
}

EnemyPattern PickWeighted(const Situation& now, const DifficultySettings& settings) {
    // The order must be that of the EnemyPattern values, because the factors are matched to the
    // weights by index.
    const Weights factors{settings.HorizontalWeight, settings.VerticalWeight, settings.DiagonalWeight,
                          settings.UpperCutWeight,   settings.OvalWeight,     settings.SineWaveWeight};
    Weights weights = SituationWeights(now);
    for (int i = 0; i < PATTERN_COUNT; ++i) {
        // The noise comes after the factor, so it shifts small weights more than large ones. The
        // floor of 0 keeps the running totals below from falling, which the binary search relies
        // on.
        weights[i] = std::max(weights[i] * factors[i] + Random::Range(0.0f, WEIGHT_NOISE), 0.0f);
    }
    // Running totals turn the draw into a search. Weights 2, 1, 1, 3, 1, 1 become 2, 3, 4, 7, 8,
    // 9, and a draw of 5 lands on the first total not below it, 7, which is UpperCut.
    std::partial_sum(weights.begin(), weights.end(), weights.begin());
    const auto winner = std::ranges::lower_bound(weights, Random::Range(0.0f, weights.back()));
    return winner == weights.end() ? Horizontal : static_cast<EnemyPattern>(winner - weights.begin());
}

EnemyPattern PickPattern(const Situation& now, const DifficultySettings& settings) {
    switch (settings.Quality) {
        case PatternQuality::Weighted: return PickWeighted(now, settings);
        case PatternQuality::Smart:
            return Random::Value() < SMART_LOTTERY_CHANCE ? PickWeighted(now, settings) : PickOptimal(now);
        case PatternQuality::Optimal: return PickOptimal(now);
        default: return static_cast<EnemyPattern>(Random::Range(0, PATTERN_COUNT));
    }
}

}  // namespace

EnemyPatternSelector::SelectionResult EnemyPatternSelector::Select(float distanceToPlayer, bool playerIsAttacking,
                                                                   float enemyHealthRatio, bool playerIsAbove,
                                                                   bool enemyFacingRight) const {
    const EnemyPattern pattern =
        PickPattern({distanceToPlayer, playerIsAttacking, enemyHealthRatio, playerIsAbove}, *_settings);
    const LineDirection sideways = enemyFacingRight ? LineDirection::Forward : LineDirection::Backward;
    switch (pattern) {
        // A vertical stroke goes by the player's height alone, and the way the enemy faces plays
        // no part.
        case Vertical:
            if (playerIsAbove) return {pattern, LineDirection::Up, RIGHT_FOOT};
            return {pattern, LineDirection::Down, LEFT_FOOT};
        case UpperCut: return {pattern, LineDirection::Up, RIGHT_HAND};
        case SineWave: return {pattern, sideways, enemyFacingRight ? RIGHT_FOOT : LEFT_FOOT};
        default: return {pattern, sideways, enemyFacingRight ? RIGHT_HAND : LEFT_HAND};
    }
}

}  // namespace vantor
