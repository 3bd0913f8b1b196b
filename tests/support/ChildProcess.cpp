/*
 * Starts a program with fork and execve, collects its output and errors through one pipe, and
 * reaps it. The constructor prepares the arguments and the environment before the fork.
 * WaitForOutput and Wait both gather output through Read, which limits each wait by the time left
 * until a deadline. Once Wait has returned, the process id is -1 and the destructor only closes
 * the pipe.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace vantor {
namespace {

using Clock = std::chrono::steady_clock;

const char* const QUIET[] = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};

Clock::time_point After(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

int MillisecondsUntil(Clock::time_point deadline) {
    // Rounds up, so that a remainder of 0.4 ms becomes 1 and the caller does not spin on zero
    // timeouts. The lower limit matters because poll waits forever on a negative timeout.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<decltype(left)>(left, 0));
}

/// The test's own variables, with the display and the sound card replaced.
std::vector<char*> Environment() {
    std::vector<char*> variables;
    for (char** variable = environ; *variable; ++variable) {
        const auto replaced = [&](const char* quiet) {
            // The compared length includes the equals sign, 16 characters for "SDL_VIDEODRIVER=",
            // so a variable whose name merely begins alike is kept.
            const std::size_t name = std::strchr(quiet, '=') - quiet + 1;
            return std::strncmp(*variable, quiet, name) == 0;
        };
        if (std::ranges::none_of(QUIET, replaced)) variables.push_back(*variable);
    }
    for (const char* quiet : QUIET) variables.push_back(const_cast<char*>(quiet));
    variables.push_back(nullptr);
    return variables;
}

}  // namespace

ChildProcess::ChildProcess(std::string_view program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& folder) {
    // The link leads to the running test, so /build/tests/some_test with the program "game" gives
    // /build/tests/game.
    const std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    const std::string directory = folder.string();
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of words, which must not change or grow until execve
    // has used them.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::vector<char*> environment = Environment();

    std::array<int, 2> ends;
    // The flag closes both original ends at execve, while the copies made by dup2 stay open. The
    // program then holds the pipe only as its output and errors.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    _process = fork();
    if (_process == 0) {
        // Only calls that are safe between fork and exec, since the test may have threads.
        const int nothing = open("/dev/null", O_RDONLY);
        if (nothing >= 0 && dup2(nothing, STDIN_FILENO) >= 0 && dup2(ends[1], STDOUT_FILENO) >= 0 &&
            dup2(ends[1], STDERR_FILENO) >= 0 && chdir(directory.c_str()) == 0) {
            execve(path.c_str(), argv.data(), environment.data());
        }
        // Reached when a step above fails; the parent sees it as exit status 127. Unlike exit,
        // this runs no exit handlers and flushes no buffers copied from the test.
        _exit(127);
    }
    // While the parent held a writing end itself, reading would never meet the end of the output.
    close(ends[1]);
    _pipe = ends[0];
    if (_process < 0) throw std::runtime_error("cannot start " + path);
}

ChildProcess::~ChildProcess() {
    // A result of 0 means that the program still runs; one that has ended is reaped by this very
    // call.
    if (_process > 0 && waitpid(_process, nullptr, WNOHANG) == 0) {
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
    }
    close(_pipe);
}

bool ChildProcess::Read(int milliseconds) {
    pollfd ready{.fd = _pipe, .events = POLLIN};
    // A timeout counts as true because the output has not ended; the callers watch the deadline
    // themselves.
    if (poll(&ready, 1, milliseconds) <= 0) return true;
    std::array<char, 4096> buffer;
    const ssize_t count = read(_pipe, buffer.data(), buffer.size());
    if (count <= 0) return false;
    _output.append(buffer.data(), static_cast<std::size_t>(count));
    return true;
}

bool ChildProcess::WaitForOutput(std::string_view text, double seconds) {
    const Clock::time_point deadline = After(seconds);
    // Searches everything read so far, so text that came earlier is found at once, and so is text
    // split over two reads.
    while (_output.find(text) == std::string::npos) {
        if (Clock::now() >= deadline || !Read(MillisecondsUntil(deadline))) return false;
    }
    return true;
}

void ChildProcess::Signal(int signal) const {
    kill(_process, signal);
}

std::optional<int> ChildProcess::Wait(double seconds) {
    const Clock::time_point deadline = After(seconds);
    // Reading goes on while the program runs, since a full pipe would block it and it would never
    // end.
    while (Clock::now() < deadline && Read(MillisecondsUntil(deadline))) {
    }
    for (;;) {
        int status = 0;
        // A program may close its output before it ends, so its end is polled separately, at least
        // once even when the deadline has passed.
        if (waitpid(_process, &status, WNOHANG) == _process) {
            _process = -1;
            return status;
        }
        if (Clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(_process, SIGKILL);
    waitpid(_process, nullptr, 0);
    _process = -1;
    return std::nullopt;
}

}  // namespace vantor
