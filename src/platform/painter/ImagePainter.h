#pragma once

#include "engine/ui/UIDrawList.h"
#include "platform/painter/QuadBatch.h"
#include "platform/painter/SpriteCache.h"

namespace vantor {

/// Turns images into quads: plain, rounded, whole, sliced and partly filled ones.
class ImagePainter {
public:
    ImagePainter(PictureAtlas& atlas, QuadBatch& batch) : _sprites(atlas), _batch(batch) {}

    void Paint(const UIFrame& frame, const ImageStyle& style);

    /// Starts rasterising what `Paint` would need.
    void Prepare(const UIFrame& frame, const ImageStyle& style);
    void UploadNext() { _sprites.UploadNext(); }
    void Forget() { _sprites.Clear(); }

private:
    void PaintWhole(const UIFrame& frame, const ImageStyle& style, const Picture& picture, Color color);

    /// `borders` are in the frame's units, and `shares` are the same borders as shares of the picture.
    void PaintSliced(const UIFrame& frame, const Rect& box, const Picture& picture, Vec4 borders, Vec4 shares,
                     Color color);

    SpriteCache _sprites;
    QuadBatch& _batch;
};

}  // namespace vantor
