#include "engine/core/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace vantor {
namespace {

std::error_code WriteAndSync(const std::filesystem::path& file, std::string_view content) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) return {errno, std::generic_category()};
    const bool written = (content.empty() || std::fwrite(content.data(), content.size(), 1, stream) == 1) &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    const int writeError = written ? 0 : errno;
    const bool closed = std::fclose(stream) == 0;
    return {written && !closed ? errno : writeError, std::generic_category()};
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code ignored;
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::error_code error = WriteAndSync(temporary, content);
    if (!error) std::filesystem::rename(temporary, file, error);
    if (error) unlink(temporary.c_str());
    return error;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vantor-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace vantor
