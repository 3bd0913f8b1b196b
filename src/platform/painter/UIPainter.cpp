/*
 * Paints the interface by walking the layout's draw list in order and handing each image, text or
 * blur to its own painter. Images and texts share one atlas and one batch, so quads pile up until
 * a flush. Before painting, each frame drops what was rasterised for another scale and then
 * readies a little of what is still hidden.
 */
#include "platform/painter/UIPainter.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace vantor {
namespace {

// Spreads the letters of hidden texts over several frames, so that no single frame pays for them
// all.
constexpr int GLYPHS_PREPARED_PER_FRAME = 8;

}  // namespace

UIPainter::UIPainter() : _images(_atlas, _batch), _texts(_atlas, _batch, _images) {}

void UIPainter::Paint() {
    ForgetPicturesOfAnotherScale();
    PrepareHidden();
    for (const auto& [frame, content] : UISystem::Current().Layout().DrawList()) {
        if (frame.alpha <= 0) continue;
        if (const auto* image = std::get_if<ImageStyle>(&content)) _images.Paint(frame, *image);
        if (const auto* text = std::get_if<TextRun>(&content)) _texts.Paint(frame, *text);
        if (const auto* blur = std::get_if<BlurStyle>(&content)) PaintBlur(frame, *blur);
    }
    _batch.Flush();
}

void UIPainter::ForgetPicturesOfAnotherScale() {
    const int step = RasterStepFor(Canvas::Scale(), Canvas::REFERENCE_SIZE.x);
    // The exchange stores the new step and compares the old one, so the caches are emptied just
    // once per change.
    if (std::exchange(_rasterStep, step) == step) return;
    _images.Forget();
    _texts.Forget();
    _atlas.Clear();
    // Without this, an unchanged revision would keep PrepareHidden, which runs next, from
    // refilling the emptied atlas.
    _preparedRevision.reset();
}

void UIPainter::PrepareHidden() {
    _images.UploadNext();
    UISystem& system = UISystem::Current();
    if (_preparedRevision == system.Revision()) return;

    int budget = GLYPHS_PREPARED_PER_FRAME;
    bool complete = true;
    for (const auto& [frame, content] : system.Survey()) {
        if (const auto* image = std::get_if<ImageStyle>(&content)) _images.Prepare(frame, *image);
        if (std::holds_alternative<BlurStyle>(content)) WarmUpBlur();
        if (const auto* text = std::get_if<TextRun>(&content)) {
            // Once one text is unfinished, the short circuit skips the texts after it. The
            // revision then stays unrecorded, and the next frame surveys again.
            complete = complete && _texts.Prepare(frame, *text, budget);
        }
    }
    if (complete) _preparedRevision = system.Revision();
}

// A driver finishes compiling a shader when it is first drawn with, which would make the first popup stutter.
void UIPainter::WarmUpBlur() {
    if (std::exchange(_blurIsWarm, true)) return;
    const UIFrame screen = UIFrame::OfScreen(1);
    // With an alpha of 0 the two quads, one textured and one plain, are drawn without being seen.
    const Color clear = BLACK.WithAlpha(0);
    _batch.Add(screen, screen.Box(), &_blur.Capture(), {}, clear, clear);
    _batch.Add(screen, screen.Box(), nullptr, {}, clear, clear);
}

void UIPainter::PaintBlur(const UIFrame& frame, const BlurStyle& style) {
    // The capture reads the window, so the quads that lie under the blur must have been drawn by
    // then.
    _batch.Flush();
    UIFrame screen = UIFrame::OfScreen(1);
    // The quad covers the whole screen, which keeps the copy aligned with the window; the clip
    // cuts it down to the panel.
    screen.clip = Intersection(frame.clip, frame.toScreen.Bounds(frame.Box()));
    const Color tint = style.tint.WithAlpha(style.tint.a * frame.alpha);
    // The texture coordinates run from 1 to 0 vertically because the copy has its bottom row
    // first.
    _batch.Add(screen, screen.Box(), &_blur.Capture(), {{0, 1}, {1, 0}}, tint, tint);
}

}  // namespace vantor
