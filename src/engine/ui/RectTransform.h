#pragma once

#include "engine/core/Component.h"

namespace vantor {

/// The rectangle of an interface object within its parent's. Files call it "Rect":
///
///     "Rect": { "anchor": "TopRight", "at": [-40, 40], "size": [120, 120] }
///
/// | field | default | meaning |
/// | --- | --- | --- |
/// | `area` | [0, 0, 1, 1] | the part of the parent to sit in: left, top, right, bottom, as fractions |
/// | `margin` | [0, 0, 0, 0] | taken off that area: left, top, right, bottom |
/// | `size` | [0, 0] | 0 is the area's whole width or height, and -80 is that less 80 |
/// | `anchor` | "Center" | the point that the rectangle and the area share: an `Anchor`, or two fractions |
/// | `at` | [0, 0] | moves it from there, right and down |
/// | `pivot` | "Center" | what it turns and scales about: an `Anchor`, or two fractions |
class RectTransform final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The rectangle that the fields give within `parent`.
    Rect PlaceIn(const Rect& parent) const { return PlaceIn(parent, SizeIn(parent)); }
    Rect PlaceIn(const Rect& parent, Vec2 size) const;
    Vec2 SizeIn(const Rect& parent) const;

    /// As written: see the table.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    Vec2 GetAnchor() const { return _anchor; }
    void SetAnchor(Vec2 fractions) { _anchor = fractions; }
    Vec2 Pivot() const { return _pivot; }

    /// Moves the object so that its pivot is at that pixel. Does nothing while it is not shown.
    void SetScreenPosition(Vec2 pixels);

private:
    Rect AreaIn(const Rect& parent) const;

    Vec4 _area{0, 0, 1, 1};
    Vec4 _margin{0};
    Vec2 _size{0};
    Vec2 _anchor{0.5f};
    Vec2 _at{0};
    Vec2 _pivot{0.5f};
};

}  // namespace vantor
