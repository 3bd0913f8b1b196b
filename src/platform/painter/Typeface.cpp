/*
 * Measures and rasterises single letters with SDL_ttf. Each typeface opens its file twice: one
 * handle stays at a fixed size and gives measurements as shares of the font size, the other is
 * resized and outlined by `Rasterise`. Measuring therefore never depends on what was drawn before.
 * Rasterised letters are trimmed, and come with the offset that puts them back in place relative
 * to the pen.
 */
#include "platform/painter/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Guard.h"

namespace vantor {
namespace {

constexpr int MEASURING_SIZE = 500;
constexpr char32_t LAST_KERNED_LETTER = '~';
constexpr SDL_Color SOLID_WHITE{255, 255, 255, 255};

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

struct GlyphBox {
    int left = 0;
    int top = 0;  // above the baseline
    int advance = 0;
};

FontHandle Open(const std::filesystem::path& file) {
    FontHandle font(TTF_OpenFont(file.c_str(), MEASURING_SIZE), TTF_CloseFont);
    if (!font) throw AssetError(file.filename().string() + ": " + TTF_GetError());
    // Hinting would fit the outlines to the pixel grid of each size, and shares measured at 500
    // would no longer hold at others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// The box keeps its zeros if the library reports no metrics.
GlyphBox Measure(TTF_Font* font, char32_t letter) {
    GlyphBox box;
    TTF_GlyphMetrics32(font, letter, &box.left, nullptr, nullptr, &box.top, &box.advance);
    return box;
}

int WidthOf(TTF_Font* font, const char* text) {
    int width = 0;
    TTF_SizeUTF8(font, text, &width, nullptr);
    return width;
}

}  // namespace

struct Typeface::Fonts {
    explicit Fonts(const std::filesystem::path& file) : measuring(Open(file)), drawing(Open(file)) {}

    // Declared before the handles, so the library is started before the fonts open and shut down
    // after they close. SDL_ttf counts its starts, so several typefaces can each hold one.
    FontLibrary library;
    FontHandle measuring;
    FontHandle drawing;
};

Typeface::Typeface(const std::filesystem::path& file)
    : _fonts(std::make_unique<Fonts>(file)),
      _capitalHeight(static_cast<float>(Measure(_fonts->measuring.get(), 'H').top) / MEASURING_SIZE) {}

// Defined here because `Fonts` must be complete where its owner destroys it.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t letter) const {
    return TTF_GlyphIsProvided32(_fonts->measuring.get(), letter) != 0;
}

// Kerning is found as a difference: if " AV" is 900 wide and " V" 480, the "A" advances 420, or
// 0.84 of the size. Pairs with a blank, a missing letter or anything beyond '~' use the plain
// advance, so the casts to `char` below keep their values.
float Typeface::Advance(char32_t letter, char32_t next) const {
    TTF_Font* font = _fonts->measuring.get();
    // After an "f" the shaper may join the pair into one glyph, which is not how it is drawn here.
    if (next <= ' ' || std::max(letter, next) > LAST_KERNED_LETTER || letter == 'f' || letter == 0) {
        return static_cast<float>(Measure(font, letter).advance) / MEASURING_SIZE;
    }
    // Only shaping a whole text applies an OpenType font's kerning. The blank takes up any overhang on the left.
    const char pair[] = {' ', static_cast<char>(letter), static_cast<char>(next), 0};
    const char single[] = {' ', static_cast<char>(next), 0};
    return static_cast<float>(WidthOf(font, pair) - WidthOf(font, single)) / MEASURING_SIZE;
}

Typeface::Shape Typeface::Rasterise(char32_t letter, int size, int outline) {
    TTF_Font* font = _fonts->drawing.get();
    // The handle still has the outline of the last call, which would distort both the metrics and
    // the solid letter.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, size);
    const GlyphBox box = Measure(font, letter);
    // Where the pen lies in the untrimmed bitmap. With left = -3, top = 30, an ascent of 45 and an
    // outline of 2 it is (5, 47). If trimming then takes 0 and 15 off, the corner is (-5, -32): 5
    // left of the pen and 32 above the baseline.
    const Vec2 pen(std::max(0, -box.left) + outline, std::max(TTF_FontAscent(font), box.top) + outline);
    Bitmap bitmap = Bitmap::FromSurface(TTF_RenderGlyph32_Blended(font, letter, SOLID_WHITE));

    if (outline > 0) {
        // The library's outline is a hollow ring, which the letter itself fills.
        TTF_SetFontOutline(font, outline);
        Bitmap ring = Bitmap::FromSurface(TTF_RenderGlyph32_Blended(font, letter, SOLID_WHITE));
        // The outlined bitmap starts `outline` pixels further left and up, so the letter is
        // shifted by as much to sit inside its ring.
        ring.Overlay(bitmap, outline, outline);
        bitmap = std::move(ring);
    }
    int left = 0;
    int top = 0;
    bitmap.Trim(left, top);
    return {std::move(bitmap), Vec2(left, top) - pen};
}

}  // namespace vantor
