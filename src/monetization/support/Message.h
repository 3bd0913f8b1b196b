#pragma once

#include <exception>
#include <string_view>

#include "engine/core/Log.h"

namespace vantor {

/// The outside service or the area of the package that a line is about.
enum class Tag {
    SDK,
    Admob,
    Applovin,
    UMP,
    Firebase,
    Adjust,
    Appmetrica,
    GameAnalytics,
    CustomEvent,
    Reserved,
    InAppReview,
    Dispatcher,
    AppCycle,
    ATT,
};

/// The package's log. Always on, and safe on any thread.
namespace Message {

void Log(Tag tag, std::string_view message);
void LogWarning(Tag tag, std::string_view message);
void LogError(Tag tag, std::string_view message);
void LogException(Tag tag, const std::exception& exception);

/// Writes a line as it stands to the engine's log, passing the sink by.
void LogUntagged(std::string_view line, LogLevel level = LogLevel::Info);

}  // namespace Message

}  // namespace vantor
