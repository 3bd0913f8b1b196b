#pragma once

#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// One of the project's programs, which lie beside the test's own, run as a user would, with no display and no sound.
///
/// Its standard input is empty, and its output and errors are read back together. Whatever still runs when this is
/// destroyed is killed.
class ChildProcess {
public:
    /// Starts `program` in `folder`. Throws `std::runtime_error` when it cannot be started.
    ChildProcess(std::string_view program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& folder = std::filesystem::current_path());
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Reads until the output holds `text`. False when the output ends first, or after `seconds`.
    bool WaitForOutput(std::string_view text, double seconds);

    void Signal(int signal) const;

    /// Reads to the end of the output and waits for the program to end, as `waitpid` tells it. Empty when it still
    /// runs after `seconds`; it is killed then.
    std::optional<int> Wait(double seconds);

    /// All the output read so far.
    const std::string& Output() const { return _output; }

private:
    /// Reads what comes within `milliseconds`. False at the end of the output.
    bool Read(int milliseconds);

    pid_t _process = -1;
    int _pipe = -1;
    std::string _output;
};

}  // namespace vantor
