#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace vantor {

/// One raw point of a stroke, in world coordinates.
using PointData = Vec3;

struct GestureEntry {
    std::string label;
    std::vector<PointData> points;
};

/// A recorder's file: `{"gestures": [{"label": "Oval", "points": [{"x": 0.1, "y": 1.2, "z": 0.0}, ...]}, ...]}`.
struct SessionWrapper {
    std::vector<GestureEntry> gestures;

    /// Throws for text of any other form. A coordinate of null, which is how JSON says "not finite", reads as NaN.
    static SessionWrapper Parse(std::string_view json);

    /// Pretty-printed, one field to a line.
    std::string ToJson() const;
};

}  // namespace vantor
