#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace vantor {

/// JSON that keeps its members in the order written. Sources that look inside one include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Reads a JSON object from text that nobody vouches for. Null when the text is malformed, is some other value, or
/// nests so deeply that copying or printing it, which recurse, could overflow the stack.
Json ParseUntrustedObject(std::string_view text);

}  // namespace vantor
