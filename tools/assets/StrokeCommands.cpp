/*
 * Reads a file for one of two commands: either its strokes go one by one through the recognizer,
 * or its labels go through the converter. Both print to standard output.
 */
#include <fmt/core.h>

#include "assets/Commands.h"
#include "assets/Workbench.h"
#include "recognition/GestureSession.h"
#include "recognition/LabelMap.h"
#include "recognition/LinePatternRecognizer.h"
#include "recognition/MLPatternClassifier.h"

namespace vantor {
namespace {

std::string Contents(const std::filesystem::path& file) {
    auto text = ReadFile(file);
    if (!text) throw std::runtime_error(file.string() + " cannot be read");
    return std::move(*text);
}

SessionWrapper ReadSession(const std::filesystem::path& file) {
    // Outside the try, so an unreadable file keeps its own message and only parse errors are
    // reworded.
    const std::string text = Contents(file);
    try {
        return SessionWrapper::Parse(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + " is not a recorder's file: " + error.what());
    }
}

}  // namespace

void ClassifyStrokes(const std::filesystem::path& file, bool heuristicOnly) {
    const SessionWrapper session = ReadSession(file);
    // Declared before the recognizer, which receives a pointer to a classifier that lives in this
    // engine, and therefore destroyed after it.
    Workbench workbench;
    auto recognizer = LinePatternRecognizer::ForAttacks();
    if (!heuristicOnly) recognizer.SetMLClassifier(&workbench.LoadClassifier());

    for (const GestureEntry& gesture : session.gestures) {
        const PatternRecognitionResult result = recognizer.Recognize(gesture.points, {});
        const std::string_view pattern = result.HasPattern() ? *result.PatternName : LinePatternRecognizer::NO_PATTERN;
        // A stroke without a pattern still gets its line and its confidence, to four decimals:
        // 0.87654 prints as 0.8765.
        fmt::print("{}\t{}\t{:.4f}\n", gesture.label, pattern, result.Confidence);
    }
}

void ConvertLabelMap(const std::filesystem::path& file) {
    fmt::print("{}\n", LabelMapConverter::ConvertToLabelMapFormat(Contents(file)));
}

}  // namespace vantor
