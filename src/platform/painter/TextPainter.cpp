/*
 * Lays a text out and draws it from back to front: backdrop, icon, shadow, outline, face. `Paint`
 * and `Prepare` both arrange the text into the one shared layout, which `PaintLayer` then reads,
 * so a layer may be painted only after `Arrange` for the same text. Backdrop and icon go through
 * the image painter into the same batch as the letters, which keeps their order.
 */
#include "platform/painter/TextPainter.h"

namespace vantor {
namespace {

// In shares of the font size.
constexpr Vec2 BACKDROP_PADDING{0.85f, 0.65f};
constexpr float BACKDROP_RADIUS = 0.8f;

constexpr float BARE_SHADOW_ALPHA = 0.45f;

}  // namespace

void TextPainter::Paint(const UIFrame& frame, const TextRun& run) {
    const TextStyle& style = run.style;
    const float alpha = frame.alpha * style.color.a;
    if (alpha <= 0 || (run.text.empty() && !style.icon)) return;
    _layout.Arrange(run.text, style, frame.size, _glyphs);

    if (style.backdrop.a > 0) {
        // The backdrop and icon colours below carry only the text's own alpha, since
        // `ImagePainter::Paint` multiplies the frame's in.
        const Vec2 padding = BACKDROP_PADDING * _layout.FontSize();
        _images.Paint(
            frame.Part({_layout.Bounds().min - padding, _layout.Bounds().max + padding}),
            {.color = style.backdrop * WHITE.WithAlpha(style.color.a), .radius = BACKDROP_RADIUS * _layout.FontSize()});
    }
    if (style.icon) {
        _images.Paint(frame.Part(_layout.IconRect()), {.sprite = style.icon, .color = WHITE.WithAlpha(style.color.a)});
    }

    // The dark layers fade sooner than the face, or they would show through it.
    const float rimAlpha = style.outlineColor.a * alpha * alpha * (style.outline > 0 ? 1 : BARE_SHADOW_ALPHA);
    // Alpha counts twice here: at 0.5 the face keeps 0.5, while the rim is down to 0.25 of its own
    // alpha.
    const Color rim = style.outlineColor.WithAlpha(rimAlpha);
    if (style.shadow != 0) PaintLayer(frame, style.font, {style.outline, style.shadow, rim, rim});
    if (style.outline > 0) PaintLayer(frame, style.font, {style.outline, 0, rim, rim});
    const Color upper = style.color.WithAlpha(alpha);
    // The lower colour's own alpha is replaced, so both ends of the gradient fade alike.
    PaintLayer(frame, style.font, {0, 0, upper, style.lowerColor.value_or(upper).WithAlpha(alpha)});
}

// Only new glyphs cost budget, but it is tested before each letter, so a budget of 0 gives false
// for any text with letters, even if all are cached. One letter may need both a face and an
// outline, so a budget of 1 can end at -1. The icon is not counted.
bool TextPainter::Prepare(const UIFrame& frame, const TextRun& run, int& budget) {
    _layout.Arrange(run.text, run.style, frame.size, _glyphs);
    if (run.style.icon) _images.Prepare(frame.Part(_layout.IconRect()), {.sprite = run.style.icon});
    for (const TextLayout::Glyph& glyph : _layout.Glyphs()) {
        if (budget <= 0) return false;
        const std::size_t before = _glyphs.Count();
        for (const float outline : {0.0f, run.style.outline}) {
            _glyphs.Get(run.style.font, glyph.letter, _layout.FontSize() * frame.pixelsPerUnit, outline);
        }
        budget -= static_cast<int>(_glyphs.Count() - before);
    }
    return true;
}

void TextPainter::PaintLayer(const UIFrame& frame, Font font, const Layer& layer) {
    const float size = _layout.FontSize();
    const float capitalHeight = _glyphs.CapitalHeight(font);
    // Heights are measured from the baseline and grow downwards. With capitals 0.7 high, y = -0.7
    // gives 0, the upper colour, and y = 0 gives 1, the lower one, so the gradient spans the
    // capitals and lines up across letters.
    const auto colorAt = [&](float y) { return Lerp(layer.upper, layer.lower, 1 + y / capitalHeight); };

    for (const TextLayout::Glyph& placed : _layout.Glyphs()) {
        const auto& [picture, box] = _glyphs.Get(font, placed.letter, size * frame.pixelsPerUnit, layer.outline);
        if (!picture.texture) continue;
        const Vec2 pen = placed.pen + Vec2(0, layer.drop * size);
        // As a share of the picture, the fringe widens the rectangle and its texture coordinates
        // alike: 0.5 of 50 texels adds 1% on each side of both, and the letter keeps its scale.
        const Vec2 fringe = picture.fringe / picture.size;
        const auto widen = [fringe](const Rect& rect) {
            return Rect{rect.min - rect.Size() * fringe, rect.max + rect.Size() * fringe};
        };
        _batch.Add(frame, widen({pen + box.min * size, pen + box.max * size}), picture.texture, widen(picture.uv),
                   colorAt(box.min.y), colorAt(box.max.y));
    }
}

}  // namespace vantor
