#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace vantor {

/// Named colour slots.
using Palette = std::map<std::string, Color, std::less<>>;

/// A colour as a shape names it: "#RRGGBB(AA)" or a palette slot, then perhaps a brightness ("cloth*0.8"). Of several
/// ("leaf|leaf*0.8|#E8B04A") each copy of the shape takes one.
class Paint {
public:
    /// Nothing for a text that is no paint.
    static std::optional<Paint> Parse(std::string_view text);

    /// The first slot that it names and `palette` lacks; empty when there is none.
    std::string_view MissingSlot(const Palette& palette) const;

    /// `pick` chooses among the alternatives. Every slot must be in `palette`.
    Color Resolve(const Palette& palette, std::uint64_t pick) const;

private:
    struct Choice {
        std::string slot;  // empty for a literal colour
        Color color;
        float brightness = 1;
    };

    std::vector<Choice> _choices;
};

/// The colour with its red, green and blue multiplied.
constexpr Color Brightened(Color color, float factor) {
    return (color * factor).WithAlpha(color.a);
}

}  // namespace vantor
