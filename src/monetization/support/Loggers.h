#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "monetization/support/Message.h"

namespace vantor {

/// Where the lines of `Message` go. Called on any thread.
class ILoggerService {
public:
    virtual ~ILoggerService() = default;

    virtual void Log(Tag tag, std::string_view message) = 0;
    virtual void LogWarning(Tag tag, std::string_view message) = 0;
    virtual void LogError(Tag tag, std::string_view message) = 0;
    virtual void LogException(Tag tag, const std::exception& exception) = 0;
};

/// Makes "[Tag] message" of each call; the sinks differ only in where they put that line.
class TaggedLogger : public ILoggerService {
public:
    void Log(Tag tag, std::string_view message) final { Emit(LogLevel::Info, tag, message); }
    void LogWarning(Tag tag, std::string_view message) final { Emit(LogLevel::Warning, tag, message); }
    void LogError(Tag tag, std::string_view message) final { Emit(LogLevel::Error, tag, message); }
    void LogException(Tag tag, const std::exception& exception) final;

private:
    void Emit(LogLevel level, Tag tag, std::string_view message);

    virtual void Write(LogLevel level, const std::string& line) = 0;
};

/// Writes to the device's system log.
class MonetizationLoggerAndroid final : public TaggedLogger {
    void Write(LogLevel level, const std::string& line) override;
};

/// Writes to the engine's log.
class MonetizationLoggerEditor final : public TaggedLogger {
    void Write(LogLevel level, const std::string& line) override;
};

/// Writes to the engine's log, marking each line as the package's.
class MonetizationLoggerIOS final : public TaggedLogger {
    void Write(LogLevel level, const std::string& line) override;
};

}  // namespace vantor
