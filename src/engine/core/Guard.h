#pragma once

#include <stdexcept>
#include <string_view>

namespace vantor {

/// A fault in the game's own files. Its text names the file and the field. The game cannot go on after one.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Logs the exception being handled as having come from `place`. An `AssetError` also marks the engine as failed.
void ReportCurrentException(std::string_view place);

/// Runs game code on the engine's behalf: an exception is logged, and the frame goes on.
template <class Place, class Action>
void Guarded(const Place& place, Action&& action) {
    try {
        action();
    } catch (...) {
        ReportCurrentException(place);
    }
}

}  // namespace vantor
