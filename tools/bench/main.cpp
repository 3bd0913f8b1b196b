/*
 * Runs the registered benchmarks with a reporter that prints nothing but their counters. An
 * exception from a benchmark ends the run with a message on stderr and a failing exit code.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace {

/// Prints each counter as a line "name value", and nothing else.
class FigureReporter final : public benchmark::BenchmarkReporter {
public:
    // False would stop the run before the first benchmark.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            for (const auto& [name, counter] : run.counters) fmt::print("{} {:.4g}\n", name, counter.value);
        }
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    try {
        FigureReporter reporter;
        // The result is the number of benchmarks that matched, so a filter that matches none
        // counts as a failure.
        return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantor-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
