#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace vantor {

enum class LogLevel { Info, Warning, Error };

/// Who speaks. An error on the `Services` channel reports on the outside world (no fill, no network), not on a fault.
enum class LogChannel { Game, Services };

struct LogLine {
    LogLevel level;
    LogChannel channel;
    std::string_view text;  // valid during the call only
};

/// Receives every line logged while it lives, one at a time, on the thread that logged it. Must not log itself.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogLine&)> receive);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    std::function<void(const LogLine&)> _receive;
};

/// Safe on any thread. Lines go to the listeners and nowhere else.
namespace Log {

void Write(LogLevel level, std::string_view text, LogChannel channel = LogChannel::Game);
void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments);

/// Prints a line to standard output, marking warnings and errors: the listener that programs install.
void Print(const LogLine& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace Log
}  // namespace vantor
