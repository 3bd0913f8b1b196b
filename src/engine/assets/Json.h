#pragma once

#include <nlohmann/json_fwd.hpp>

namespace vantor {

/// JSON that keeps its members in the order written. Sources that look inside one include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

}  // namespace vantor
