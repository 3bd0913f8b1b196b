/*
 * Packs small bitmaps into shared square pages, in rows called shelves, and gives a large bitmap a
 * texture of its own. Pictures and shelves keep plain pointers to the textures; the deque makes
 * this possible, as adding at its end moves no element. Clearing ends all these pointers at once.
 * The raster steps below decide at which scales the caches make their bitmaps.
 */
#include "platform/painter/PictureAtlas.h"

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

constexpr int PAGE_SIZE = 1024;
constexpr int LARGEST_SHARED = 300;
constexpr int SHELF_GRAIN = 16;
constexpr int MARGIN = 1;

constexpr float STEPS_PER_DOUBLING = 4;
constexpr float LARGEST_RASTER = 2048;
// Small pictures seldom land on whole pixels; drawn from more texels than they cover, they stay crisp anywhere.
constexpr float SMALL_PICTURE = 160;
constexpr float OVERSAMPLING = 1.4f;

}  // namespace

Picture PictureAtlas::Add(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) return {};
    const Vec2 size(bitmap.Width(), bitmap.Height());
    if (std::max(bitmap.Width(), bitmap.Height()) > LARGEST_SHARED) {
        Texture& own = _textures.emplace_back(size);
        own.Upload({0, 0}, size, bitmap.Data());
        return {&own, {Vec2(0), Vec2(1)}, size};
    }

    Bitmap framed(bitmap.Width() + 2 * MARGIN, bitmap.Height() + 2 * MARGIN);
    framed.Overlay(bitmap, MARGIN, MARGIN);
    Shelf& shelf = ShelfFor(framed.Width(), framed.Height());
    shelf.page->Upload({shelf.used, shelf.top}, {framed.Width(), framed.Height()}, framed.Data());
    const Vec2 corner(shelf.used + MARGIN, shelf.top + MARGIN);
    shelf.used += framed.Width();
    // The coordinates leave the transparent margin out, and the fringe lets a quad reach half a
    // texel into it. A picture with its own texture has no margin, so its fringe is 0.
    return {shelf.page, {corner / Vec2(PAGE_SIZE), (corner + size) / Vec2(PAGE_SIZE)}, size, 0.5f};
}

void PictureAtlas::Clear() {
    _textures.clear();
    _shelves.clear();
}

// Heights are rounded up to 16, so 42 becomes 48 and may go on a shelf 48 to 72 high, which limits
// the wasted space. The reference holds only until the next shelf is added.
PictureAtlas::Shelf& PictureAtlas::ShelfFor(int width, int height) {
    height = (height + SHELF_GRAIN - 1) / SHELF_GRAIN * SHELF_GRAIN;
    const auto found = std::ranges::find_if(_shelves, [&](const Shelf& shelf) {
        return shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + width <= PAGE_SIZE;
    });
    if (found != _shelves.end()) return *found;

    if (!_shelves.empty()) {
        const Shelf last = _shelves.back();
        const int top = last.top + last.height;
        if (top + height <= PAGE_SIZE) return _shelves.emplace_back(Shelf{last.page, top, height});
    }
    return _shelves.emplace_back(Shelf{&_textures.emplace_back(glm::ivec2(PAGE_SIZE)), 0, height});
}

// At 1 pixel to a unit, a length of 100 is raised to 140 pixels; the step is 2, the scale about
// 1.41, and the picture 141 texels long. The clamp keeps the logarithm away from 0. Rounding up
// may pass the upper limit by less than one step.
int RasterStepFor(float pixelsPerUnit, float length) {
    float pixels = pixelsPerUnit * length;
    if (pixels < SMALL_PICTURE) pixels *= OVERSAMPLING;
    return static_cast<int>(
        std::ceil(STEPS_PER_DOUBLING * std::log2(std::clamp(pixels, 2.0f, LARGEST_RASTER) / length)));
}

float ScaleOfRasterStep(int step) {
    return std::exp2(static_cast<float>(step) / STEPS_PER_DOUBLING);
}

}  // namespace vantor
