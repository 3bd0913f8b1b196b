#pragma once

#include <span>
#include <string>

#include "engine/assets/Json.h"

namespace vantor {

/// Nests a path of texts: a, b, c gives {"a":{"b":"c"}}, and a alone gives "a". An empty path is logged as an error
/// and gives null.
Json GetJsonFromParams(std::span<const std::string> data);

/// Compact JSON text, in which bytes that are not UTF-8 are replaced.
std::string ToJsonText(const Json& json);

}  // namespace vantor
