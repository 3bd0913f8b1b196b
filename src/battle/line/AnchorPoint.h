#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace vantor {

inline constexpr std::string_view LEFT_HAND = "Left Hand";
inline constexpr std::string_view RIGHT_HAND = "Right Hand";
inline constexpr std::string_view LEFT_FOOT = "Left Foot";
inline constexpr std::string_view RIGHT_FOOT = "Right Foot";

/// A place on a fighter from which a stroke may start.
struct AnchorPoint {
    std::string Name;
    Vec3 WorldPosition{0};
};

class IAnchorProvider {
public:
    virtual ~IAnchorProvider() = default;

    /// At least one anchor, where each is right now.
    virtual std::vector<AnchorPoint> GetAnchors() const = 0;
};

}  // namespace vantor
