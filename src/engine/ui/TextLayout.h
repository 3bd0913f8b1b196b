#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/UIStyles.h"

namespace vantor {

/// What laying text out needs to know of the fonts, in shares of the font size.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;

    /// From the start of `letter` to the start of `next`, which is 0 at the end of the text.
    virtual float Advance(Font font, char32_t letter, char32_t next) = 0;
    virtual float CapitalHeight(Font font) = 0;
};

/// Breaks a text into lines, shrinks it to fit and aligns it. It keeps its memory from one text to the next.
///
/// A text reaches from the top of its first line's capitals to its last baseline, so that centred text looks centred.
class TextLayout {
public:
    struct Glyph {
        char32_t letter = 0;
        Vec2 pen{0};  // on the baseline
    };

    /// For the rectangle from (0, 0) to `room`. Bytes that are not UTF-8 show as a replacement sign.
    void Arrange(std::string_view text, const TextStyle& style, Vec2 room, IFontMetrics& metrics);

    /// Without the blanks.
    std::span<const Glyph> Glyphs() const { return _glyphs; }
    float FontSize() const { return _fontSize; }
    Rect Bounds() const { return _bounds; }
    Rect IconRect() const { return _iconRect; }

private:
    struct Letter {
        char32_t code = 0;
        float advance = 0;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
    };

    void Decode(std::string_view text, const TextStyle& style, IFontMetrics& metrics);

    /// Returns the width of the widest line. Lengths are in shares of the font size.
    float BreakLines(float limit, float indent);
    void Place(const TextStyle& style, Vec2 room, float capitalHeight, float indent);

    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    std::vector<Glyph> _glyphs;
    float _fontSize = 0;
    Rect _bounds;
    Rect _iconRect;
};

}  // namespace vantor
