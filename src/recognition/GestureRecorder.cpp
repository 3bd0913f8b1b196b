/*
 * Collects strokes in memory under the current label and writes them out as one JSON session.
 * OnCreate prepares the folder that UnusedFile later names files in, and SaveSession empties the
 * list once the file is written.
 */
#include "recognition/GestureRecorder.h"

#include "engine/assets/Fields.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace vantor {
namespace {

constexpr std::size_t MIN_POINTS = 4;

}  // namespace

void GestureRecorder::Describe(Fields& fields) {
    fields("CurrentLabel", CurrentLabel)("_outputFolder", _outputFolder);
}

void GestureRecorder::RecordGesture(Stroke points) {
    if (points.size() < MIN_POINTS || !IsFinite(points)) return;
    // Copies both label and points, so a later change of CurrentLabel affects only the strokes
    // that follow.
    _sessionEntries.push_back({CurrentLabel, {points.begin(), points.end()}});
    Log::Info("[GestureRecorder] Recorded '{}' ({} pts) — total: {}", CurrentLabel, points.size(),
              _sessionEntries.size());
}

void GestureRecorder::SaveSession() {
    // Quitting and destruction both save; this makes the second call do nothing when no stroke
    // came in between.
    if (_sessionEntries.empty()) return;
    const std::filesystem::path file = UnusedFile();
    if (const auto error = WriteFileAtomically(file, SessionWrapper{_sessionEntries}.ToJson())) {
        // Leaves before the clear below, so the strokes are still there for another attempt.
        throw std::system_error(error, file.string());
    }
    Log::Info("[GestureRecorder] Saved {} gestures → {}", _sessionEntries.size(), file.string());
    _sessionEntries.clear();
}

void GestureRecorder::OnCreate() {
    _outputPath = Engine::Current().DataFolder() / _outputFolder;
    std::filesystem::create_directories(_outputPath);
    Log::Info("[GestureRecorder] Saving to: {}", _outputPath.string());
}

std::filesystem::path GestureRecorder::UnusedFile() const {
    const DateTime now = Service<IClock>().LocalNow();
    const std::string stem = fmt::format("session_{:04}{:02}{:02}_{:02}{:02}{:02}", now.year, now.month, now.day,
                                         now.hour, now.minute, now.second);
    std::filesystem::path file = _outputPath / (stem + ".json");
    // Tries stem.json, then stem_2.json, stem_3.json and so on until a name is free.
    for (int number = 2; std::filesystem::exists(file); ++number) {
        file = _outputPath / fmt::format("{}_{}.json", stem, number);
    }
    return file;
}

}  // namespace vantor
