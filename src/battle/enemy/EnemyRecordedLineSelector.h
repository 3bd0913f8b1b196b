#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace vantor {

class EnemyLineRecording;

/// Replays, of its recordings of a shape, the one whose width best fits the gap to the player.
class EnemyRecordedLineSelector final : public Component {
public:
    void Describe(Fields& fields) override;

    /// World points from the anchor on, mirrored to run towards the player: at least two, or none with a warning.
    std::vector<Vec3> GetPoints(std::string_view shapeLabel, Vec3 anchorWorldPos, Vec3 playerPosition) const;

private:
    const EnemyLineRecording* FindBestFit(std::string_view shapeLabel, float gap) const;
    std::string AvailableLabels() const;

    std::vector<const EnemyLineRecording*> _recordings;
};

}  // namespace vantor
