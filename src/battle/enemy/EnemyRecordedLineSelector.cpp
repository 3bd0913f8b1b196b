/*
 * Finds the recording of a shape whose width is nearest to the gap along x, and replays it from
 * the anchor, mirrored if needed but never stretched. The points are thinned like those of a
 * generated line, except that the end of the stroke is kept. When no recording fits or too few
 * points remain, it logs a warning and returns an empty line.
 */
#include "battle/enemy/EnemyRecordedLineSelector.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/enemy/EnemyLineRecording.h"
#include "battle/enemy/LineSampling.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace vantor {

namespace {

constexpr float SAME_POINT = 1e-10f;  // squared distance

// Needs a recording with at least one point; FindBestFit passes over those with fewer than two.
std::vector<Vec3> Replay(const EnemyLineRecording& recording, Vec3 anchor, bool towardsRight) {
    const bool recordedRight = recording.Points.back().x >= 0;
    // A stroke recorded towards the left, ending at x = -2, is flipped for a player on the right
    // and ends at +2. One that ends at x = 0 counts as recorded to the right.
    const Vec3 mirror{towardsRight == recordedRight ? 1 : -1, 1, 1};
    std::vector<Vec3> replayed;
    for (Vec3 offset : recording.Points) replayed.push_back(anchor + offset * mirror);

    std::vector<Vec3> points = ThinLine(replayed);
    // ThinLine may drop the last point. From points at 0, 0.15 and 0.2 it keeps the first two, and
    // the end is put back here, so the last gap can be shorter than MIN_SPACING.
    if (SquaredLength(points.back() - replayed.back()) >= SAME_POINT) points.push_back(replayed.back());
    return points;
}

}  // namespace

void EnemyRecordedLineSelector::Describe(Fields& fields) {
    fields("_recordings", _recordings);
}

std::vector<Vec3> EnemyRecordedLineSelector::GetPoints(std::string_view shapeLabel, Vec3 anchorWorldPos,
                                                       Vec3 playerPosition) const {
    const float gap = std::abs(playerPosition.x - anchorWorldPos.x);
    const EnemyLineRecording* recording = FindBestFit(shapeLabel, gap);
    if (!recording) {
        Log::Warning("[EnemyRecordedLineSelector] No recording for '{}'. Available: {}", shapeLabel, AvailableLabels());
        return {};
    }
    Log::Info("[EnemyRecordedLineSelector] '{}' — PlayerDistX:{:.2f}m Selected:'{}' XSpan:{:.2f}m Delta:{:.2f}m",
              shapeLabel, gap, recording->Name(), recording->XSpan, std::abs(recording->XSpan - gap));

    std::vector<Vec3> points = Replay(*recording, anchorWorldPos, playerPosition.x >= anchorWorldPos.x);
    if (points.size() >= 2) return points;
    Log::Warning("[EnemyRecordedLineSelector] Only {} points remain after filtering for '{}'.", points.size(),
                 shapeLabel);
    return {};
}

const EnemyLineRecording* EnemyRecordedLineSelector::FindBestFit(std::string_view shapeLabel, float gap) const {
    const EnemyLineRecording* best = nullptr;
    for (const EnemyLineRecording* recording : _recordings) {
        if (!recording || recording->Points.size() < 2 || recording->ShapeLabel != shapeLabel) continue;
        // For a gap of 3, a span of 2.5 beats one of 4. On a tie the earlier recording in the list
        // stays.
        if (!best || std::abs(recording->XSpan - gap) < std::abs(best->XSpan - gap)) best = recording;
    }
    return best;
}

std::string EnemyRecordedLineSelector::AvailableLabels() const {
    std::vector<std::string_view> labels;
    for (const EnemyLineRecording* recording : _recordings) {
        // Lists each label once. Recordings too short for FindBestFit are named too, so the
        // warning can show the very label that was asked for.
        if (recording && std::ranges::find(labels, recording->ShapeLabel) == labels.end()) {
            labels.push_back(recording->ShapeLabel);
        }
    }
    return labels.empty() ? "none" : fmt::format("{}", fmt::join(labels, ", "));
}

}  // namespace vantor
