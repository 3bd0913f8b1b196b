#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Math.h"
#include "platform/painter/Bitmap.h"

namespace vantor {

/// One font file: measures and rasterises its letters.
class Typeface {
public:
    struct Shape {
        Bitmap bitmap;   // white
        Vec2 corner{0};  // of the bitmap, in pixels from the pen
    };

    /// Throws `AssetError` when the file is not a font.
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    bool Has(char32_t letter) const;

    /// In shares of the font size. With a `next` other than 0, the pair's kerning is included.
    float Advance(char32_t letter, char32_t next) const;
    float CapitalHeight() const { return _capitalHeight; }

    /// The letter at a font size in pixels, made fatter by `outline` pixels all round.
    Shape Rasterise(char32_t letter, int size, int outline);

private:
    struct Fonts;

    std::unique_ptr<Fonts> _fonts;
    float _capitalHeight = 0;
};

}  // namespace vantor
