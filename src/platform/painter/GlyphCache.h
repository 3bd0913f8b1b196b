#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/ui/TextLayout.h"
#include "platform/painter/PictureAtlas.h"
#include "platform/painter/Typeface.h"

namespace vantor {

/// The game's fonts, with each letter measured once, and rasterised once for each size and outline.
class GlyphCache final : public IFontMetrics {
public:
    struct Glyph {
        Picture picture;
        Rect box;  // from the pen, in shares of the font size
    };

    /// Loads the fonts from the assets. Throws `AssetError`.
    explicit GlyphCache(PictureAtlas& atlas);

    float Advance(Font font, char32_t letter, char32_t next) override;
    float CapitalHeight(Font font) override;

    /// `outline` is a share of the font size; the glyph is the solid shape within it.
    const Glyph& Get(Font font, char32_t letter, float sizeInPixels, float outline);

    /// How many glyphs have been rasterised.
    std::size_t Count() const { return _glyphs.size(); }
    void Clear() { _glyphs.clear(); }

private:
    Typeface& FaceFor(Font font, char32_t letter);

    PictureAtlas& _atlas;
    std::array<Typeface, 3> _faces;  // by `Font`
    std::unordered_map<std::uint64_t, float> _advances;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
};

}  // namespace vantor
