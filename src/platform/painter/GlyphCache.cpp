/*
 * Measures letters and rasterises them on demand, and keeps both results in hash maps, so that a
 * repeated request costs one lookup. A letter that its font lacks is taken from the plain face,
 * but stored under the font that was asked for. Glyphs point into the atlas's textures, so this
 * cache has to be cleared whenever the atlas is.
 */
#include "platform/painter/GlyphCache.h"

#include <cmath>

#include "engine/assets/Resources.h"

namespace vantor {
namespace {

constexpr int LETTER_BITS = 21;
constexpr int SIZE_BITS = 12;

Typeface Load(std::string_view path) {
    return Typeface(Resources::Load<FileAsset>(path).File());
}

// Two bits hold the font and 21 the letter, enough for code points up to 0x10FFFF. `rest` takes
// the bits above, so different requests get different keys.
std::uint64_t KeyOf(Font font, char32_t letter, std::uint64_t rest) {
    return (rest << LETTER_BITS | letter) << 2 | static_cast<std::uint64_t>(font);
}

}  // namespace

GlyphCache::GlyphCache(PictureAtlas& atlas)
    : _atlas(atlas),
      _faces{Load("fonts/LeagueSpartan-Black.otf"), Load("fonts/LeagueSpartan-Bold.otf"),
             Load("fonts/DejaVuSans-Bold.ttf")} {}

float GlyphCache::Advance(Font font, char32_t letter, char32_t next) {
    const auto [advance, isNew] = _advances.try_emplace(KeyOf(font, letter, next));
    if (isNew) advance->second = FaceFor(font, letter).Advance(letter, next);
    return advance->second;
}

float GlyphCache::CapitalHeight(Font font) {
    return _faces[static_cast<int>(font)].CapitalHeight();
}

const GlyphCache::Glyph& GlyphCache::Get(Font font, char32_t letter, float sizeInPixels, float outline) {
    // For 40 pixels the raster step is 24 and the size 64. Steps for a length of 1 end at a scale
    // of 2048, which fits the key's 12 bits for the size.
    const float size = std::ceil(ScaleOfRasterStep(RasterStepFor(sizeInPixels, 1)));
    const int rim = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * size))) : 0;
    const auto [entry, isNew] = _glyphs.try_emplace(KeyOf(font, letter, rim << SIZE_BITS | static_cast<int>(size)));
    if (isNew) {
        const Typeface::Shape shape = FaceFor(font, letter).Rasterise(letter, static_cast<int>(size), rim);
        const Picture picture = _atlas.Add(shape.bitmap);
        entry->second = {picture, {shape.corner / size, (shape.corner + picture.size) / size}};
    }
    return entry->second;
}

Typeface& GlyphCache::FaceFor(Font font, char32_t letter) {
    Typeface& own = _faces[static_cast<int>(font)];
    return own.Has(letter) ? own : _faces[static_cast<int>(Font::Plain)];
}

}  // namespace vantor
