#pragma once

#include "platform/painter/GlyphCache.h"
#include "platform/painter/ImagePainter.h"

namespace vantor {

/// Turns texts into quads: the backdrop, the icon, and each letter's shadow, outline and face.
class TextPainter {
public:
    TextPainter(PictureAtlas& atlas, QuadBatch& batch, ImagePainter& images)
        : _glyphs(atlas), _batch(batch), _images(images) {}

    void Paint(const UIFrame& frame, const TextRun& run);

    /// Rasterises up to `budget` of the glyphs that `Paint` would need, and takes their number off it.
    /// True when none is missing any more.
    bool Prepare(const UIFrame& frame, const TextRun& run, int& budget);
    void Forget() { _glyphs.Clear(); }

private:
    struct Layer {
        float outline = 0;
        float drop = 0;
        Color upper;
        Color lower;
    };

    void PaintLayer(const UIFrame& frame, Font font, const Layer& layer);

    GlyphCache _glyphs;
    TextLayout _layout;
    QuadBatch& _batch;
    ImagePainter& _images;
};

}  // namespace vantor
