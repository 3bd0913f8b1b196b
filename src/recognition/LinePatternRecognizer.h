#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "recognition/LinePatterns.h"
#include "recognition/PatternRecognitionResult.h"

namespace vantor {

class MLPatternClassifier;

/// Names the shape of a stroke: by the neural classifier when one is attached and sure enough, and otherwise by the
/// best of its scorers. It keeps no history. Main thread only.
class LinePatternRecognizer {
public:
    /// The pattern's name or `NO_PATTERN`, the confidence, and whether the neural classifier decided.
    using RecognizedEvent = Event<std::string_view, float, bool>;

    static constexpr std::string_view NO_PATTERN = "none";

    /// Starts with no scorers. A score or a probability of at least the threshold is accepted.
    explicit LinePatternRecognizer(float confidenceThreshold) : _confidenceThreshold(confidenceThreshold) {}

    /// The recognizer that fighters use: a threshold of 0.55, and the oval, horizontal, vertical and diagonal scorers.
    static LinePatternRecognizer ForAttacks();

    /// Raised once for each `Recognize` of any recognizer, the enemies' too.
    static RecognizedEvent& OnPatternRecognized();

    /// Of equal scores, the scorer registered first wins.
    void RegisterPattern(std::unique_ptr<ILinePattern> pattern);

    /// An empty handle, or a classifier destroyed later, leaves the scorers to decide.
    void SetMLClassifier(Handle<MLPatternClassifier> classifier);

    /// Too few points, or any that is not finite, give no pattern and a confidence of 0.
    PatternRecognitionResult Recognize(Stroke points, std::string_view anchorName) const;

private:
    struct Verdict {
        std::optional<std::string_view> name;
        float confidence = 0;
        bool wasML = false;
    };

    Verdict Judge(Stroke points) const;

    std::vector<std::unique_ptr<ILinePattern>> _patterns;
    float _confidenceThreshold;
    Handle<MLPatternClassifier> _mlClassifier;
};

}  // namespace vantor
