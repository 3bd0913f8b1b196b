#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace vantor {

class Fields;
class Sprite;

/// A place in a rectangle.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as fractions of the width and the height, from the top left.
Vec2 FractionsOf(Anchor anchor);

/// How a picture that is not sliced meets a rectangle of another shape.
enum class ImageFit { Contain, Cover };

/// The edge from which a partly filled image grows.
enum class FillOrigin { Left, Right, Top, Bottom };

/// What an image looks like. Lengths are in canvas units.
struct ImageStyle {
    const Sprite* sprite = nullptr;  // without one, a plain rectangle
    Color color = WHITE;
    float radius = 0;  // of a plain rectangle's corners
    ImageFit fit = ImageFit::Contain;
    float borderScale = 1;  // of a sliced sprite's borders
    float fill = 1;         // a sliced or rounded image gets shorter, any other is cut off
    FillOrigin fillFrom = FillOrigin::Left;
    bool silhouette = false;  // the sprite's shape alone, in `color`

    void Describe(Fields& fields);
};

/// `Black` and `Bold` are the game's typeface; `Plain` is the one that stands in for signs that they lack.
enum class Font { Black, Bold, Plain };

inline constexpr Color INK{0.118f, 0.086f, 0.271f, 1};

/// What a text looks like. `size` is in canvas units, and the other lengths are shares of it.
struct TextStyle {
    Font font = Font::Black;
    float size = 56;
    Color color = WHITE;
    std::optional<Color> lowerColor;  // what the letters shade to at their feet
    float outline = 0.1f;
    Color outlineColor = INK;
    float shadow = 0.08f;  // how far the outline drops
    Anchor align = Anchor::Center;
    bool wrap = false;
    bool shrink = true;  // gets smaller rather than leave its rectangle
    float lineSpacing = 1.15f;
    bool capitals = false;
    const Sprite* icon = nullptr;  // leads the first line and is aligned along with it
    float iconSize = 1.2f;
    Color backdrop = BLACK.WithAlpha(0);  // a rounded plate that hugs the lines

    void Describe(Fields& fields);
};

}  // namespace vantor
