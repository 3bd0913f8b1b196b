/*
 * Forwards the tagged log calls to one logger kept in the app's state, so callers need not know
 * the sink. `LogUntagged` skips that logger and writes to the engine's log on the services
 * channel, which lets a sink call it without recursion.
 */
#include "monetization/support/Message.h"

#include "engine/core/AppState.h"
#include "monetization/support/Loggers.h"

namespace vantor {

namespace {

struct MessageState {
    MonetizationLoggerAndroid m_logger;
};

ILoggerService& Logger() {
    return AppState<MessageState>().m_logger;
}

}  // namespace

void Message::Log(Tag tag, std::string_view message) {
    Logger().Log(tag, message);
}

void Message::LogWarning(Tag tag, std::string_view message) {
    Logger().LogWarning(tag, message);
}

void Message::LogError(Tag tag, std::string_view message) {
    Logger().LogError(tag, message);
}

void Message::LogException(Tag tag, const std::exception& exception) {
    Logger().LogException(tag, exception);
}

void Message::LogUntagged(std::string_view line, LogLevel level) {
    Log::Write(level, line, LogChannel::Services);
}

}  // namespace vantor
