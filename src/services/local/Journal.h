#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

#include "engine/assets/Json.h"

namespace vantor {

/// What the local services were told, one JSON object to a line: "service", "call" and "arguments". Safe on any thread.
class Journal {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";

    /// Begins the file anew. If that fails, it warns once and records nothing.
    explicit Journal(const std::filesystem::path& dataFolder);

    /// The line is in the file when this returns.
    void Record(std::string_view service, std::string_view call, const Json& arguments);

private:
    std::mutex _mutex;
    std::ofstream _file;
};

}  // namespace vantor
