/*
 * Writes each call as one line of JSON to a file that is truncated at construction, so it holds
 * only the latest run.
 */
#include "services/local/Journal.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace vantor {

Journal::Journal(const std::filesystem::path& dataFolder) {
    std::error_code ignored;  // opening the file fails then, too
    std::filesystem::create_directories(dataFolder, ignored);
    _file.open(dataFolder / FILE_NAME, std::ios::trunc);
    if (!_file) {
        Log::Write(LogLevel::Warning, fmt::format("[LocalServices] Cannot write {}.", FILE_NAME), LogChannel::Services);
    }
}

void Journal::Record(std::string_view service, std::string_view call, const Json& arguments) {
    const Json entry{{"service", service}, {"call", call}, {"arguments", arguments}};
    // Invalid UTF-8 is replaced instead of throwing, and the indent of -1 keeps the entry on one
    // line.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace);

    const std::lock_guard lock(_mutex);
    // The flush by std::endl happens under the lock.
    _file << line << std::endl;
}

}  // namespace vantor
