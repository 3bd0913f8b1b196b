/*
 * Turns a string into placed glyphs in three passes: Decode fills the letters and their advances,
 * BreakLines cuts them into lines, and Place gives the glyphs their pen positions. The first two
 * work in shares of the font size, so the search for a size that fits repeats just the line
 * breaking, and Place multiplies by the size found. Each pass reads what the one before it left in
 * the members, so their order is fixed.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace vantor {
namespace {

constexpr char32_t REPLACEMENT_SIGN = 0xFFFD;
constexpr float ICON_GAP = 0.2f;
constexpr float SHRINK_STEP = 0.94f;
constexpr float SMALLEST_SHARE = 0.2f;
constexpr float UNLIMITED = std::numeric_limits<float>::max();

/// Takes one character off the front of the text.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: 0 means ASCII, 2 to 4 a longer letter,
    // and 1 a continuation byte with no lead before it.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT_SIGN;

    // For the bytes E2 82 AC the length is 3, the mask 0x0F leaves 2, and the loop makes 0x82 and
    // then 0x20AC of it.
    char32_t letter = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong stays in the text, so the next call starts a letter with
        // it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT_SIGN;
        letter = letter << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return letter;
}

float BlockHeight(std::size_t lines, const TextStyle& style, float capitalHeight) {
    // There is at least one line even for an empty text, since BreakLines pushes one at the end,
    // so the unsigned subtraction cannot wrap.
    return capitalHeight + static_cast<float>(lines - 1) * style.lineSpacing;
}

}  // namespace

void TextLayout::Arrange(std::string_view text, const TextStyle& style, Vec2 room, IFontMetrics& metrics) {
    Decode(text, style, metrics);
    const float capitalHeight = metrics.CapitalHeight(style.font);
    const float indent = style.icon ? style.iconSize + (text.empty() ? 0 : ICON_GAP) : 0;
    const float rim = 2 * style.outline;
    const float smallest = style.size * SMALLEST_SHARE;

    for (_fontSize = style.size;; _fontSize *= SHRINK_STEP) {
        // The rim is itself a share of the size, so it comes off after the division: a room 560
        // wide at size 56 with an outline of 0.1 leaves 10 - 0.2 = 9.8.
        const float width = BreakLines(style.wrap ? room.x / _fontSize - rim : UNLIMITED, indent);
        // The largest size at which these same lines, rim included, still fit each way. An empty
        // text without an icon has no width, so then the height alone decides.
        const Vec2 fitting = room / (Vec2(width, BlockHeight(_lines.size(), style, capitalHeight)) + rim);
        const float largest = width > 0 ? std::min(fitting.x, fitting.y) : fitting.y;
        if (!style.shrink || _fontSize <= largest) break;
        // Smaller type may break differently, so wrapped text is tried again in steps.
        if (!style.wrap || _fontSize <= smallest) {
            // Unwrapped lines are the same at any size, so the exact fit is taken at once. The
            // floor wins over fitting: a text that would need less than a fifth of its size sticks
            // out.
            _fontSize = std::max(largest, smallest);
            break;
        }
    }
    Place(style, room, capitalHeight, indent);
}

void TextLayout::Decode(std::string_view text, const TextStyle& style, IFontMetrics& metrics) {
    _letters.clear();
    while (!text.empty()) {
        const char32_t letter = TakeLetter(text);
        _letters.push_back({style.capitals && letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter});
    }
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        // A line break counts as the end of the text for the letter before it, and keeps an
        // advance of 0 itself.
        const char32_t next = i + 1 < _letters.size() && _letters[i + 1].code != '\n' ? _letters[i + 1].code : 0;
        if (_letters[i].code != '\n') _letters[i].advance = metrics.Advance(style.font, _letters[i].code, next);
    }
}

float TextLayout::BreakLines(float limit, float indent) {
    _lines.clear();
    Line line{0, 0, indent};  // up to the end of its last whole word
    float pen = indent;
    // Runs one step past the last letter, to close the last line. With advances of 1 and a limit
    // of 3, "aa bb" notes a line of width 2 at the blank, reaches 5 at the end, and so breaks into
    // two lines of width 2.
    for (std::size_t i = 0; i <= _letters.size(); ++i) {
        const bool endsLine = i == _letters.size() || _letters[i].code == '\n';
        if (endsLine || _letters[i].code == ' ') {
            // A line with no whole word yet is not broken, so a single word wider than the limit
            // stays in one piece and sticks out.
            if (pen > limit && line.end > line.first) {
                _lines.push_back(line);
                // Takes off the finished line and the blank it broke at, which leaves the width of
                // what now starts the next line.
                pen -= line.width + _letters[line.end].advance;
                line.first = line.end + 1;
            }
            line.end = i;
            line.width = pen;
        }
        if (endsLine) {
            _lines.push_back(line);
            line = {i + 1, i + 1, 0};
            pen = 0;
        } else {
            pen += _letters[i].advance;
        }
    }
    return std::ranges::max(_lines, {}, &Line::width).width;
}

void TextLayout::Place(const TextStyle& style, Vec2 room, float capitalHeight, float indent) {
    const Vec2 align = FractionsOf(style.align);
    const float rim = style.outline * _fontSize;
    const Vec2 inner = room - 2 * rim;
    const float height = BlockHeight(_lines.size(), style, capitalHeight) * _fontSize;
    // The height leaves out the rim. At size 50 with capitals of 0.7, no outline and a room 100
    // high, a centred line has its top at 32.5 and its baseline at 67.5.
    const float top = rim + (inner.y - height) * align.y;

    _glyphs.clear();
    _bounds = {{UNLIMITED, top}, {-UNLIMITED, top + height}};
    Vec2 pen(0, top + capitalHeight * _fontSize);
    for (const Line& line : _lines) {
        pen.x = rim + (inner.x - line.width * _fontSize) * align.x;
        _bounds.min.x = std::min(_bounds.min.x, pen.x);
        _bounds.max.x = std::max(_bounds.max.x, pen.x + line.width * _fontSize);
        if (&line == &_lines.front()) {
            // Centres the icon on the middle of the first line's capitals. The rectangle is set
            // even if the style has no icon.
            const Vec2 corner(pen.x, pen.y - (capitalHeight + style.iconSize) / 2 * _fontSize);
            _iconRect = {corner, corner + style.iconSize * _fontSize};
            // The line's width already holds the indent, so this moves the letters past the icon
            // without upsetting the alignment.
            pen.x += indent * _fontSize;
        }
        for (const Letter& letter : std::span(_letters).subspan(line.first, line.end - line.first)) {
            if (letter.code != ' ') _glyphs.push_back({letter.code, pen});
            pen.x += letter.advance * _fontSize;
        }
        pen.y += style.lineSpacing * _fontSize;
    }
}

}  // namespace vantor
