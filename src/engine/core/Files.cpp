/*
 * Reads whole files, replaces files through a temporary neighbour and makes scratch folders,
 * directly on POSIX calls. New content is written and synced under a second name and reaches the
 * real one by a rename, so other readers find either the old content or the new. Failed reads and
 * writes are returned to the caller, while a scratch folder that cannot be made throws.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace vantor {
namespace {

std::error_code WriteAndSync(const std::filesystem::path& file, std::string_view content) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) return {errno, std::generic_category()};
    // The content is passed as one item, so a result of 1 means that every byte was taken. An item
    // of size 0 would return 0, hence the separate test for empty content. The flush must precede
    // fsync, which knows nothing of the stream's own buffer.
    const bool written = (content.empty() || std::fwrite(content.data(), content.size(), 1, stream) == 1) &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    // Saved before fclose can overwrite errno. The stream is closed even after a failed write, and
    // the first error is the one returned.
    const int writeError = written ? 0 : errno;
    const bool closed = std::fclose(stream) == 0;
    return {written && !closed ? errno : writeError, std::generic_category()};
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    // Opening a named pipe would wait for a writer, and a device may do anything, so only a regular file is opened.
    // The kind is checked again on what was opened, in case the file was replaced in between.
    struct stat status {};
    if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::optional<std::string> content;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        content.emplace();
        char buffer[1 << 16];
        ssize_t count = 0;
        // A read interrupted by a signal is repeated. Any other error drops what was gathered, so
        // a partial file is never returned.
        while ((count = read(descriptor, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
            if (count > 0) content->append(buffer, static_cast<std::size_t>(count));
        }
        if (count < 0) content.reset();
    }
    close(descriptor);
    return content;
}

std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
    std::error_code ignored;
    // A failure needs no handling here: without the folder, opening the temporary file fails and
    // reports it.
    std::filesystem::create_directories(file.parent_path(), ignored);

    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::error_code error = WriteAndSync(temporary, content);
    if (!error) std::filesystem::rename(temporary, file, error);
    if (error) unlink(temporary.c_str());
    return error;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so the string holds the real name afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "vantor-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace vantor
