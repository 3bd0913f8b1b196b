/*
 * Builds an enemy's attack line by formula. The shape is first laid out as world points from the
 * anchor, then points under the floor are lifted to it, and last the points are thinned to the
 * least spacing. A result of fewer than two points is dropped for an empty one, so a caller has to
 * check for that. The settings are held by reference and read anew for each line.
 */
#include "battle/enemy/EnemyLineGenerator.h"

#include <algorithm>
#include <cmath>

#include "battle/enemy/LineSampling.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace vantor {

namespace {

constexpr int MIN_BEND_POINTS = 4;  // on each short leg of a shape with corners
constexpr float UPPERCUT_STEP_SHARE = 0.35f;
constexpr float UPPERCUT_MAX_STEP = 1.2f;
constexpr float UPPERCUT_DIP_SHARE = 0.4f;
constexpr float UPPERCUT_DIP_DEPTH = 0.25f;
constexpr float OVAL_MIN_DEPTH = 0.3f;

// Rounding up keeps the gaps at or below MIN_SPACING: a length of 2.5 gives 21 gaps and so 22
// points, about 0.119 apart. ThinLine later drops those that lie too close.
int PointsFor(float length, int fewest = 2) {
    return std::max(fewest, static_cast<int>(std::ceil(length / MIN_SPACING)) + 1);
}

// Runs from exactly 0 to exactly 1, so both ends of a leg are laid out. `count` must be at least
// 2, or this divides by zero; PointsFor sees to that.
float Fraction(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count - 1);
}

}  // namespace

void EnemyLineGenerator::Settings::Describe(Fields& fields) {
    fields("LineHeight", LineHeight)("SineAmplitude", SineAmplitude)("SineCycles", SineCycles);
    fields("MinLineLength", MinLineLength)("GroundY", GroundY)("GroundClearance", GroundClearance);
}

std::vector<Vec3> EnemyLineGenerator::Generate(EnemyPattern pattern, LineDirection direction, Vec3 anchorWorldPos,
                                               Vec3 playerPosition) const {
    std::vector<Vec3> points = LayOut(pattern, direction, anchorWorldPos, playerPosition);
    // Lifting has to come before thinning, because it can press many points onto one spot. A
    // downward stroke from a height of 1 with a LineHeight of 2.5 ends in a run of equal points on
    // the floor, which ThinLine reduces to one.
    for (Vec3& point : points) point.y = std::max(point.y, Floor());
    points = ThinLine(points);
    if (points.size() >= 2) return points;
    Log::Warning(
        "[EnemyLineGenerator] Pattern '{}' produced only {} valid points after filtering. "
        "Check LineHeight/MinLineLength settings.",
        NameOf(pattern), points.size());
    return {};
}

std::vector<Vec3> EnemyLineGenerator::LayOut(EnemyPattern pattern, LineDirection direction, Vec3 anchor,
                                             Vec3 player) const {
    const Vec3 toPlayer = player.x >= anchor.x ? RIGHT : -RIGHT;
    const Vec3 sideways = direction == LineDirection::Forward || direction == LineDirection::Up ? toPlayer : -toPlayer;
    // A player 1 unit away still gets a line of MinLineLength, which then runs past it; one 4
    // units away gets a reach of 4.
    const float reach = std::max(std::abs(player.x - anchor.x), _settings.MinLineLength);
    const Vec3 rise = UP * _settings.LineHeight;

    std::vector<Vec3> points;
    const auto segment = [&](Vec3 from, Vec3 to, int count) {
        for (int i = 0; i < count; ++i) points.push_back(anchor + Lerp(from, to, Fraction(i, count)));
    };
    const auto straight = [&](Vec3 from, Vec3 to, int fewest = 2) {
        segment(from, to, PointsFor(glm::distance(from, to), fewest));
    };

    switch (pattern) {
        case EnemyPattern::Horizontal: straight({}, sideways * reach); break;
        case EnemyPattern::Vertical: straight({}, direction == LineDirection::Up ? rise : -rise); break;
        case EnemyPattern::Diagonal: straight({}, sideways * reach + rise); break;
        // With a reach of 2.5 the step is 0.875, and the dip ends 0.35 forward and 0.25 down. The
        // stroke then rises from 0.875 forward at anchor height. With a reach of 4 the step would
        // be 1.4 and is capped at 1.2.
        case EnemyPattern::UpperCut: {
            const float step = std::min(UPPERCUT_STEP_SHARE * reach, UPPERCUT_MAX_STEP);
            const Vec3 dip = toPlayer * step * UPPERCUT_DIP_SHARE - UP * UPPERCUT_DIP_DEPTH;
            segment({}, dip, PointsFor(step, MIN_BEND_POINTS));
            straight(toPlayer * step, toPlayer * step + rise);
            break;
        }
        // Three sides of a box, open at the top: down to the floor, across, and up again at the
        // far end. Each corner is laid out twice, and ThinLine drops the repeat.
        case EnemyPattern::Oval: {
            const Vec3 down = -UP * std::max(anchor.y - Floor(), OVAL_MIN_DEPTH);
            straight({}, down, MIN_BEND_POINTS);
            straight(down, down + toPlayer * reach, MIN_BEND_POINTS);
            straight(down + toPlayer * reach, toPlayer * reach, MIN_BEND_POINTS);
            break;
        }
        case EnemyPattern::SineWave:
            // The count follows the reach, not the longer curve, so points on steep flanks lie
            // further apart.
            for (int i = 0, count = PointsFor(reach); i < count; ++i) {
                const float t = Fraction(i, count);
                const float height = _settings.SineAmplitude * std::sin(2 * PI * _settings.SineCycles * t);
                points.push_back(anchor + sideways * reach * t + UP * height);
            }
            break;
    }
    return points;
}

}  // namespace vantor
