/*
 * Builds the shared check from a function that returns an error text, or an empty string to
 * accept.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

namespace vantor {

const CLI::Validator NOT_AN_OPTION(
    [](const std::string& value) {
        // A lone "-" passes because of the size test; "-5" is refused like "--scene".
        return value.size() > 1 && value.starts_with('-') ? fmt::format("'{}' is an option, not a value", value)
                                                          : std::string();
    },
    "");

}  // namespace vantor
