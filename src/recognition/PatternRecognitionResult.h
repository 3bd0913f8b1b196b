#pragma once

#include <optional>
#include <string>

namespace vantor {

/// What one stroke was taken for.
struct PatternRecognitionResult {
    std::optional<std::string> PatternName;
    float Confidence = 0;    // the best score or probability, also when it was too low for a pattern
    std::string AnchorName;  // the limb that the stroke started from; empty for none

    bool HasPattern() const { return PatternName.has_value(); }
};

}  // namespace vantor
