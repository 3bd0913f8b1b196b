/*
 * Formats log lines and hands them to the registered listeners under one process-wide lock. A
 * listener registers the address of its own callback when constructed and withdraws it when
 * destroyed. Formatted lines are built first and then take the same path as plain ones.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>
#include <vector>

namespace vantor {
namespace {

// These belong to the process: there is something to log before an engine exists and after it is gone.
constinit std::mutex mutex;
constinit std::vector<const std::function<void(const LogLine&)>*> receivers;

}  // namespace

LogListener::LogListener(std::function<void(const LogLine&)> receive) : _receive(std::move(receive)) {
    const std::lock_guard lock(mutex);
    receivers.push_back(&_receive);
}

LogListener::~LogListener() {
    // Waits for a line that another thread is delivering, so the callback is not destroyed while
    // it runs.
    const std::lock_guard lock(mutex);
    std::erase(receivers, &_receive);
}

void Log::Write(LogLevel level, std::string_view text, LogChannel channel) {
    // Held while the callbacks run, and not recursive: a callback that logs, or makes or destroys
    // a listener, would lock it twice on one thread.
    const std::lock_guard lock(mutex);
    for (const auto* receive : receivers) (*receive)({level, channel, text});
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    fmt::memory_buffer text;
    fmt::vformat_to(std::back_inserter(text), format, arguments);
    Write(level, {text.data(), text.size()});
}

void Log::Print(const LogLine& line) {
    const char* mark = line.level == LogLevel::Error ? "error: " : line.level == LogLevel::Warning ? "warning: " : "";
    // The text need not end in a zero byte, so its length is passed as the precision.
    std::printf("%s%.*s\n", mark, static_cast<int>(line.text.size()), line.text.data());
    std::fflush(stdout);
}

}  // namespace vantor
