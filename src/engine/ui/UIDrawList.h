#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/ui/Affine2.h"
#include "engine/ui/UIStyles.h"

namespace vantor {

/// A rectangle from (0, 0) to `size`, and how it appears on the screen.
struct UIFrame {
    Vec2 size{0};
    Affine2 toScreen;
    Rect clip;                // in pixels
    float pixelsPerUnit = 1;  // the canvas's scale, which no animation changes
    float alpha = 1;

    /// The whole screen, at that many pixels to the unit.
    static UIFrame OfScreen(float pixelsPerUnit);

    Rect Box() const { return {Vec2(0), size}; }

    /// The frame of a rectangle given in this one's units.
    UIFrame Part(const Rect& part) const;
};

struct TextRun {
    std::string_view text;  // UTF-8
    TextStyle style;
};

/// Replaces what has been painted so far by a blurred and tinted copy.
struct BlurStyle {
    Color tint = WHITE;
};

struct UIDrawItem {
    UIFrame frame;
    std::variant<ImageStyle, TextRun, BlurStyle> content;
};

/// What to paint, from back to front. Its texts are borrowed: it is good until the game runs on.
using UIDrawList = std::vector<UIDrawItem>;

}  // namespace vantor
