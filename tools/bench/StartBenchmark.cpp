/*
 * Measures the time from spawning the game to the log line of its first frame. Each start gets its
 * own data folder and a pipe for its standard output; the pipe is read until the line turns up,
 * and then the child is killed. The SDL variables have to be set before the first start, because
 * the child inherits this process's environment.
 */
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "bench/Measures.h"
#include "engine/core/Files.h"

namespace vantor {
namespace {

constexpr std::string_view FIRST_FRAME = "[Game] First frame shown.";
constexpr int STARTS = 5;

/// False when the output ends without that text.
bool ReadUntil(int output, std::string_view wanted) {
    std::string text;
    std::array<char, 256> buffer;
    // Searches all the text so far, since a read may end in the middle of the wanted line.
    while (text.find(wanted) == std::string::npos) {
        const ssize_t count = read(output, buffer.data(), buffer.size());
        if (count <= 0) return false;
        text.append(buffer.data(), count);
    }
    return true;
}

/// Starts the game itself, which lies beside this program, as a new player would.
double MillisecondsToFirstFrame() {
    const TemporaryFolder dataFolder;
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vantor");
    std::string option = "--data-dir=" + dataFolder.Path().string();
    const std::array<char*, 3> arguments{program.data(), option.data(), nullptr};

    std::array<int, 2> output;
    if (pipe(output.data()) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);

    const Stopwatch stopwatch;
    pid_t game = 0;
    const bool started = posix_spawn(&game, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    // The child holds its own copy. With this one left open, the pipe would not end when a game
    // quits early, and ReadUntil would block.
    close(output[1]);
    const bool shown = started && ReadUntil(output[0], FIRST_FRAME);
    // Taken before the kill and the wait, so that they do not count.
    const double milliseconds = stopwatch.Milliseconds();

    // waitpid reaps the child, which is thus gone before dataFolder is destroyed at the end of the
    // function.
    if (started && kill(game, SIGKILL) == 0) waitpid(game, nullptr, 0);
    close(output[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (!shown) throw std::runtime_error(program + " showed no frame");
    return milliseconds;
}

void Start(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    std::vector<double> starts;
    for ([[maybe_unused]] auto start : state) starts.push_back(MillisecondsToFirstFrame());
    state.counters["first_frame_ms"] = Median(starts);
}

BENCHMARK(Start)->Iterations(STARTS);

}  // namespace
}  // namespace vantor
