#include <benchmark/benchmark.h>

#include <cmath>

#include "assets/Workbench.h"
#include "recognition/LinePatternRecognizer.h"
#include "recognition/MLPatternClassifier.h"

namespace vantor {
namespace {

/// An oval as drawn in one second, at a point a frame.
std::vector<Vec3> DrawnOval() {
    constexpr int POINTS = 60;
    std::vector<Vec3> points;
    for (int i = 0; i < POINTS; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / POINTS;
        points.emplace_back(1.5f * std::cos(angle), 1 + std::sin(angle), 0.1f * std::sin(angle));
    }
    return points;
}

/// One whole recognition: normalising, the network or the scorers, the log line and the event.
void Recognition(benchmark::State& state, bool withClassifier) {
    Workbench workbench;
    auto recognizer = LinePatternRecognizer::ForAttacks();
    if (withClassifier) recognizer.SetMLClassifier(&workbench.LoadClassifier());
    const std::vector<Vec3> stroke = DrawnOval();

    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(recognizer.Recognize(stroke, "Right Hand"));
    state.counters[withClassifier ? "recognize_us" : "recognize_heuristic_us"] = {
        1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

BENCHMARK_CAPTURE(Recognition, Neural, true);
BENCHMARK_CAPTURE(Recognition, Heuristic, false);

}  // namespace
}  // namespace vantor
