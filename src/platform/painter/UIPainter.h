#pragma once

#include "platform/painter/TextPainter.h"
#include "platform/painter/WindowBlur.h"

namespace vantor {

/// Paints the running app's interface over what is in the window. It needs a current GL context all its life.
///
/// Whenever a canvas appears, the pictures and letters of its hidden panels are prepared a little at a time, so that
/// showing one later does not hold a frame up.
class UIPainter {
public:
    /// Loads the fonts and the shaders. Throws `AssetError`.
    UIPainter();

    void Paint();

private:
    void ForgetPicturesOfAnotherScale();
    void PrepareHidden();
    void WarmUpBlur();
    void PaintBlur(const UIFrame& frame, const BlurStyle& style);

    PictureAtlas _atlas;
    QuadBatch _batch;
    ImagePainter _images;
    TextPainter _texts;
    WindowBlur _blur;
    int _rasterStep = 0;
    bool _blurIsWarm = false;
    std::optional<int> _preparedRevision;
};

}  // namespace vantor
