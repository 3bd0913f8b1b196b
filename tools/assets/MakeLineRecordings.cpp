/*
 * Turns each recorded stroke into a JSON asset in two passes. The first parses the file and
 * converts every gesture in memory, which is where an unknown shape or a bad stroke throws. The
 * second picks a free name for each document, writes it to the working folder and prints the name.
 */
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/Commands.h"
#include "battle/enemy/EnemyLineRecording.h"
#include "battle/enemy/EnemyPatternSelector.h"
#include "engine/assets/FieldWriter.h"
#include "engine/core/Files.h"
#include "recognition/GestureSession.h"
#include "recognition/Stroke.h"

namespace vantor {
namespace {

constexpr float STEPS_PER_UNIT = 1000;  // of the coordinates written

/// The recorder also uses the classifier's labels, two of which are longer than the enemies' names for the shapes.
std::string ShapeOf(std::string label) {
    constexpr std::string_view SUFFIX = "Straight";
    // "OvalStraight" would become "Oval". A label that is only the suffix becomes empty, which the
    // check below turns away.
    if (label.ends_with(SUFFIX)) label.resize(label.size() - SUFFIX.size());
    const auto shapes = NamesOf<EnemyPattern>();
    if (label.empty() || std::ranges::find(shapes, label) == shapes.end()) {
        throw std::runtime_error("'" + label + "' is not a shape that enemies draw");
    }
    return label;
}

Json ToAsset(const GestureEntry& gesture) {
    if (gesture.points.size() < 2 || !IsFinite(gesture.points)) {
        throw std::runtime_error("a stroke labelled '" + gesture.label + "' is too short or not finite");
    }
    EnemyLineRecording recording;
    recording.ShapeLabel = ShapeOf(gesture.label);
    recording.SetStroke(gesture.points);
    // Rounds to the nearest thousandth: 0.12345 becomes 123.45, then 123, then 0.123.
    for (Vec3& point : recording.Points) point = glm::round(point * STEPS_PER_UNIT) / STEPS_PER_UNIT;

    Json document{{"type", "EnemyLineRecording"}};
    document.update(FieldWriter::Write([&](Fields& fields) { recording.Describe(fields); }));
    return document;
}

std::filesystem::path UnusedFile(const std::string& shape) {
    // Takes the first gap: with numbers 1 and 3 on disk it returns 2.
    for (int number = 1;; ++number) {
        std::filesystem::path file = fmt::format("{}_{}.json", shape, number);
        if (!std::filesystem::exists(file)) return file;
    }
}

}  // namespace

void MakeLineRecordings(const std::filesystem::path& recorderFile) {
    const auto text = ReadFile(recorderFile);
    if (!text) throw std::runtime_error("cannot read " + recorderFile.string());

    // A fault in any stroke should leave no files behind.
    std::vector<Json> documents;
    for (const GestureEntry& gesture : SessionWrapper::Parse(*text).gestures) documents.push_back(ToAsset(gesture));

    for (const Json& document : documents) {
        // The name is chosen only after the previous document is on disk. Choosing them all
        // beforehand would give two strokes of one shape the same file. If a write fails, the
        // files written before it stay.
        const std::filesystem::path file = UnusedFile(document["ShapeLabel"]);
        if (const auto error = WriteFileAtomically(file, document.dump(2) + "\n")) {
            throw std::system_error(error, file.string());
        }
        fmt::print("{}\n", file.string());
    }
}

}  // namespace vantor
