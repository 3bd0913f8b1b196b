/*
 * Resolves a rectangle in steps: fractions and margins cut an area out of the parent, the size is
 * worked out against that area, and anchor and offset place the result in it. The way back, from a
 * screen pixel to a local position, needs the layout's placements of both the object and its
 * parent.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UISystem.h"

namespace vantor {
namespace {

void DescribePoint(Fields& fields, std::string_view name, Vec2& fractions) {
    if (fields.IsLoading() && fields.HasText(name)) {
        Anchor anchor = Anchor::Center;
        fields(name, anchor);
        fractions = FractionsOf(anchor);
    } else {
        fields(name, fractions);
    }
}

}  // namespace

void RectTransform::Describe(Fields& fields) {
    fields("area", _area)("margin", _margin)("size", _size)("at", _at);
    DescribePoint(fields, "anchor", _anchor);
    DescribePoint(fields, "pivot", _pivot);
}

Rect RectTransform::AreaIn(const Rect& parent) const {
    return {parent.min + parent.Size() * Vec2(_area.x, _area.y) + Vec2(_margin.x, _margin.y),
            parent.min + parent.Size() * Vec2(_area.z, _area.w) - Vec2(_margin.z, _margin.w)};
}

Vec2 RectTransform::SizeIn(const Rect& parent) const {
    // In an area 300 wide, a size of -80 gives 220, 0 gives 300 and 120 stays 120; -400 would give
    // -100 and is held at 0.
    const Vec2 stretched = glm::max(AreaIn(parent).Size() + _size, Vec2(0));
    return {_size.x > 0 ? _size.x : stretched.x, _size.y > 0 ? _size.y : stretched.y};
}

Rect RectTransform::PlaceIn(const Rect& parent, Vec2 size) const {
    const Rect area = AreaIn(parent);
    // The anchor is a fraction of the free room: 100 wide in an area of 300 with anchor 1 starts
    // at 200, so the right edges meet.
    const Vec2 corner = area.min + (area.Size() - size) * _anchor + _at;
    return {corner, corner + size};
}

void RectTransform::SetScreenPosition(Vec2 pixels) {
    const UILayout& layout = UISystem::Current().Layout();
    const UIPlacement* own = layout.Find(&Object());
    const UIPlacement* parent = layout.Find(Object().Parent());
    if (!own || !parent) return;

    // Both points are taken into the parent's space, where their difference can be added to the
    // local position.
    const auto now = parent->rest.ApplyInverse(own->rest.Apply(own->pivot));
    const auto wanted = parent->rest.ApplyInverse(pixels);
    if (now && wanted) Object().SetLocalPosition(Object().LocalPosition() + Vec3(*wanted - *now, 0));
}

}  // namespace vantor
