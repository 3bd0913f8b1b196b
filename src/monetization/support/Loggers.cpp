/*
 * Turns each tagged call into one finished line, "[Tag] message", and hands it to the sink's
 * `Write`. The editor and iOS sinks pass it on to `Message::LogUntagged`, which goes straight to
 * the engine's log and so never comes back into a logger.
 */
#include "monetization/support/Loggers.h"

#include "engine/core/AppState.h"
#include "engine/core/Enum.h"
#include "engine/device/Device.h"

namespace vantor {

void TaggedLogger::LogException(Tag tag, const std::exception& exception) {
    // The stack is gone by the time an exception is caught.
    LogError(tag, fmt::format("Exception > Message : {}, StackTrace : (not recorded)", exception.what()));
}

void TaggedLogger::Emit(LogLevel level, Tag tag, std::string_view message) {
    Write(level, fmt::format("[{0}] {1}", NameOf(tag), message));
}

void MonetizationLoggerAndroid::Write(LogLevel level, const std::string& line) {
    Service<IDevice>().WriteSystemLog(level, line);
}

void MonetizationLoggerEditor::Write(LogLevel level, const std::string& line) {
    Message::LogUntagged(line, level);
}

// The mark goes before the tag, so a line reads "[Monetization] [Tag] message".
void MonetizationLoggerIOS::Write(LogLevel level, const std::string& line) {
    Message::LogUntagged("[Monetization] " + line, level);
}

}  // namespace vantor
