/*
 * Lists the fields of image and text styles under their names, with limits on some of the numbers,
 * and turns anchors into fractions.
 */
#include "engine/ui/UIStyles.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Sprite.h"

namespace vantor {
namespace {

constexpr float LARGEST_TEXT = 1000;

void DescribeSprite(Fields& fields, std::string_view name, const Sprite*& sprite) {
    fields(name, sprite);
    // Reading its size finds a broken picture while loading, not when it is first shown.
    if (sprite) sprite->Size();
}

}  // namespace

Vec2 FractionsOf(Anchor anchor) {
    constexpr int COLUMNS = 3;
    const int index = static_cast<int>(anchor);
    // Relies on the enum running row by row: Right is 5, which is column 2 and row 1, and so gives
    // (1, 0.5).
    return Vec2(index % COLUMNS, index / COLUMNS) * 0.5f;
}

void ImageStyle::Describe(Fields& fields) {
    DescribeSprite(fields, "sprite", sprite);
    fields("color", color)("radius", radius)("fit", fit)("fillFrom", fillFrom)("silhouette", silhouette);
    fields.InRange("borderScale", borderScale, 0.05f, 8).InRange("fill", fill, 0, 1);
}

void TextStyle::Describe(Fields& fields) {
    fields("font", font)("color", color)("lowerColor", lowerColor)("outlineColor", outlineColor)("shadow", shadow);
    // The outline is a share of the size, so its upper limit of 0.5 means 28 units at size 56.
    fields.InRange("size", size, 1, LARGEST_TEXT).InRange("outline", outline, 0, 0.5f);
    fields("align", align)("wrap", wrap)("shrink", shrink)("lineSpacing", lineSpacing)("capitals", capitals);
    DescribeSprite(fields, "icon", icon);
    fields("iconSize", iconSize)("backdrop", backdrop);
}

}  // namespace vantor
