/*
 * Decides which shape a stroke has and announces each decision through one event shared by all
 * recognizers. Recognize asks Judge for the best verdict, applies the recognizer's own threshold
 * to it, raises the event and returns the result. Judge prefers the attached classifier and turns
 * to the registered scorers only when that is not confident enough.
 */
#include "recognition/LinePatternRecognizer.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "recognition/MLPatternClassifier.h"

namespace vantor {
namespace {

constexpr float ATTACK_THRESHOLD = 0.55f;

struct RecognizerEvents {
    LinePatternRecognizer::RecognizedEvent recognized;
};

}  // namespace

LinePatternRecognizer LinePatternRecognizer::ForAttacks() {
    LinePatternRecognizer recognizer(ATTACK_THRESHOLD);
    recognizer.RegisterPattern(std::make_unique<OvalPattern>());
    recognizer.RegisterPattern(std::make_unique<HorizontalStraightPattern>());
    recognizer.RegisterPattern(std::make_unique<VerticalStraightPattern>());
    recognizer.RegisterPattern(std::make_unique<DiagonalPattern>());
    return recognizer;
}

LinePatternRecognizer::RecognizedEvent& LinePatternRecognizer::OnPatternRecognized() {
    return AppState<RecognizerEvents>().recognized;
}

void LinePatternRecognizer::RegisterPattern(std::unique_ptr<ILinePattern> pattern) {
    _patterns.push_back(std::move(pattern));
}

void LinePatternRecognizer::SetMLClassifier(Handle<MLPatternClassifier> classifier) {
    _mlClassifier = classifier;
    Log::Write(LogLevel::Info,
               classifier ? "[Recognizer] Using ML classifier" : "[Recognizer] Using heuristic patterns");
}

PatternRecognitionResult LinePatternRecognizer::Recognize(Stroke points, std::string_view anchorName) const {
    const Verdict verdict = Judge(points);
    PatternRecognitionResult result{std::nullopt, verdict.confidence, std::string(anchorName)};
    // Applies to the classifier's verdicts too: one that passed the classifier's threshold but not
    // this one ends as no pattern, without the scorers being asked.
    if (verdict.confidence >= _confidenceThreshold) result.PatternName = verdict.name;

    // Raised for failures as well, with the confidence that fell short, so listeners must check
    // the name for NO_PATTERN.
    OnPatternRecognized().Raise(result.HasPattern() ? *verdict.name : NO_PATTERN, verdict.confidence, verdict.wasML);
    return result;
}

LinePatternRecognizer::Verdict LinePatternRecognizer::Judge(Stroke points) const {
    if (!IsFinite(points)) return {};

    if (_mlClassifier) {
        const auto [label, probability] = _mlClassifier->Classify(points);
        // The test against 0 keeps an empty answer from passing when the classifier's threshold is
        // 0. An accepted class without a label still ends the search, with no name.
        if (probability > 0 && probability >= _mlClassifier->ConfidenceThreshold()) return {label, probability, true};
    }

    Verdict best;
    for (const auto& pattern : _patterns) {
        const float score = pattern->Recognize(points);
        // The best starts at 0, so a scorer that returns 0 never lends its name to the verdict.
        if (score > best.confidence) best = {pattern->PatternName(), score, false};
    }
    return best;
}

}  // namespace vantor
