/*
 * Works out which part of a picture covers which part of a frame, and hands the result to the
 * shared batch as quads. `Paint` first cuts the box down to its filled part, then takes one of
 * four ways: a whole sprite, a sliced sprite, a rounded box sliced from a disc, or a plain quad
 * without a texture. Pictures come from the sprite cache at a resolution that follows from the
 * frame's size on the screen. Nothing is visible until the batch is flushed, and the textures must
 * live until then.
 */
#include "platform/painter/ImagePainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/Sprite.h"

namespace vantor {
namespace {

/// Where a sliced picture is cut along one axis: on the screen, and in the texture.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

Cuts CutAlong(int axis, const Rect& box, const Picture& picture, Vec2 borders, Vec2 shares) {
    // Borders that do not fit shrink together: 30 and 30 in a box of 40 become 20 and 20, so the
    // cuts never cross. The lower limit avoids a division by zero when both borders are 0.
    borders *= std::min(1.0f, box.Size()[axis] / std::max(borders[0] + borders[1], 1e-3f));
    const float start = picture.uv.min[axis];
    const float end = picture.uv.max[axis];
    const float texel = (end - start) / picture.size[axis];

    Cuts cuts{{box.min[axis], box.min[axis] + borders[0], box.max[axis] - borders[1], box.max[axis]},
              {start, glm::mix(start, end, shares[0]), glm::mix(end, start, shares[1]), end}};
    for (const int side : {0, 1}) {
        const float outwards = side == 0 ? -1 : 1;
        if (shares[side] > 0) {
            // Moves the outer cut by the fringe, converted from texels to the frame's units. A
            // border of 20 units that shows a quarter of 160 texels has half a unit to a texel, so
            // a fringe of 0.5 moves it by 0.25. The texture coordinate moves by the same number of
            // texels, which keeps the border's scale.
            cuts.at[3 * side] += outwards * picture.fringe * borders[side] / (shares[side] * picture.size[axis]);
            cuts.uv[3 * side] += outwards * picture.fringe * texel;
        } else {
            // The stretched middle reaches this edge, and would smear the transparent margin.
            cuts.uv[1 + side] -= outwards * texel / 2;
        }
    }
    return cuts;
}

// Takes the missing share off the side opposite the origin: a box 200 wide, filled to 0.25 from
// the left, loses 150 on its right.
Rect FilledPart(Rect box, const ImageStyle& style) {
    const Vec2 missing = box.Size() * (1 - style.fill);
    switch (style.fillFrom) {
        case FillOrigin::Left: box.max.x -= missing.x; break;
        case FillOrigin::Right: box.min.x += missing.x; break;
        case FillOrigin::Top: box.max.y -= missing.y; break;
        case FillOrigin::Bottom: box.min.y += missing.y; break;
    }
    return box;
}

/// The frame's units to a unit of the sprite; for a sliced one, that of its borders.
float SpriteScale(Vec2 room, const ImageStyle& style) {
    const Vec2 stretch = room / style.sprite->Size();
    if (style.sprite->IsSliced()) {
        // A strip that is sliced only across keeps the shape of its ends at any height.
        const Vec4 border = style.sprite->Border();
        return style.borderScale * (border.y + border.w == 0 ? stretch.y : 1);
    }
    // A square sprite of 100 in a room of 200 by 100 could be stretched by 2 or by 1. Cover takes
    // 2 and overflows the room, the other fit takes 1 and leaves some of it empty.
    return style.fit == ImageFit::Cover ? std::max(stretch.x, stretch.y) : std::min(stretch.x, stretch.y);
}

// `Paint` and `Prepare` both go through this, since a different value could lead to another cache
// entry and waste the prepared one.
float SpritePixelsPerUnit(const UIFrame& frame, const ImageStyle& style) {
    return SpriteScale(frame.size, style) * frame.pixelsPerUnit;
}

}  // namespace

void ImagePainter::Paint(const UIFrame& frame, const ImageStyle& style) {
    const Color color = style.color.WithAlpha(style.color.a * frame.alpha);
    const Rect filled = FilledPart(frame.Box(), style);
    if (color.a <= 0 || !HasArea(filled)) return;

    if (style.sprite) {
        const Picture& picture = _sprites.Get(*style.sprite, SpritePixelsPerUnit(frame, style), style.silhouette);
        if (!picture.texture) return;
        if (!style.sprite->IsSliced()) return PaintWhole(frame, style, picture, color);
        const Vec4 border = style.sprite->Border();
        const Vec4 shares = border / Vec4(style.sprite->Size(), style.sprite->Size());
        PaintSliced(frame, filled, picture, border * SpriteScale(frame.size, style), shares, color);
    } else if (style.radius > 0) {
        // The radius stops at half the shorter side, so 30 in a frame of 100 by 40 becomes 20.
        // With shares of one half, each quarter of the disc becomes a corner, and the disc's
        // centre lines are stretched between them.
        const float radius = std::min({style.radius, frame.size.x / 2, frame.size.y / 2});
        PaintSliced(frame, filled, _sprites.GetDisc(radius * frame.pixelsPerUnit), Vec4(radius), Vec4(0.5f), color);
    } else {
        _batch.Add(frame, filled, nullptr, {}, color, color);
    }
}

void ImagePainter::Prepare(const UIFrame& frame, const ImageStyle& style) {
    if (!style.sprite || !HasArea(frame.Box())) return;
    _sprites.Prepare(*style.sprite, SpritePixelsPerUnit(frame, style), style.silhouette);
}

// Centres the scaled sprite and crops it to the frame. A square sprite that covers 200 by 100 is
// 200 by 200 with its corner at y = -50, so the visible rows 0 to 100 map to 0.25 to 0.75 of the
// picture's height. The fringe is added after cropping, and `uvAt` simply continues the same line
// beyond the picture's edge.
void ImagePainter::PaintWhole(const UIFrame& frame, const ImageStyle& style, const Picture& picture, Color color) {
    const Vec2 size = style.sprite->Size() * SpriteScale(frame.size, style);
    const Vec2 corner = (frame.size - size) / 2.0f;
    const Vec2 fringe = picture.fringe * size / picture.size;
    Rect shown = FilledPart(Intersection({corner, corner + size}, frame.Box()), style);
    shown = {shown.min - fringe, shown.max + fringe};

    const auto uvAt = [&](Vec2 point) { return picture.uv.min + (point - corner) / size * picture.uv.Size(); };
    _batch.Add(frame, shown, picture.texture, {uvAt(shown.min), uvAt(shown.max)}, color, color);
}

void ImagePainter::PaintSliced(const UIFrame& frame, const Rect& box, const Picture& picture, Vec4 borders, Vec4 shares,
                               Color color) {
    const Cuts across = CutAlong(0, box, picture, {borders.x, borders.z}, {shares.x, shares.z});
    const Cuts down = CutAlong(1, box, picture, {borders.y, borders.w}, {shares.y, shares.w});
    for (std::size_t row = 0; row + 1 < down.at.size(); ++row) {
        for (std::size_t column = 0; column + 1 < across.at.size(); ++column) {
            const Rect part{{across.at[column], down.at[row]}, {across.at[column + 1], down.at[row + 1]}};
            const Rect uv{{across.uv[column], down.uv[row]}, {across.uv[column + 1], down.uv[row + 1]}};
            // Borders of 0 leave the outer cells without area, and borders that fill the box leave
            // the middle ones so.
            if (HasArea(part)) _batch.Add(frame, part, picture.texture, uv, color, color);
        }
    }
}

}  // namespace vantor
