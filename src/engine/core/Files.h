#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vantor {

/// The whole file, or nothing when it cannot be read or is not a regular file. A named pipe is never waited on.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step (temporary file, sync, rename), making its folder if need be. After a failure the old
/// file is still whole.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

/// A new, empty folder that is removed, with all in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace vantor
