/*
 * Walks the objects of a canvas depth first, turning the parent's placement and a slot into the
 * child's own. Each object is drawn and recorded before its children, which is what puts nodes and
 * draw items in order from back to front. Placements go down by value, so what an element changes
 * reaches the objects below it but not its siblings.
 */
#include "engine/ui/UILayout.h"

#include <cmath>
#include <typeinfo>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace vantor {
namespace {

/// The components of one object that decide its rectangle.
struct LayoutParts {
    const RectTransform* rect = nullptr;
    const LayoutGroup* group = nullptr;
    bool isCanvas = false;
};

// Fills a scratch list that is shared by the whole walk. Elements and groups count only while
// enabled, but a RectTransform shapes its object regardless; of several enabled groups the last
// one wins.
LayoutParts Sort(const SceneObject& object, std::vector<const UIElement*>& elements) {
    LayoutParts parts;
    elements.clear();
    for (const auto& owned : object.Components()) {
        const Component& component = *owned;
        if (typeid(component) == typeid(RectTransform)) {
            parts.rect = static_cast<const RectTransform*>(&component);
        } else if (const auto* element = dynamic_cast<const UIElement*>(&component)) {
            if (element->IsEnabled()) elements.push_back(element);
        } else if (const auto* group = dynamic_cast<const LayoutGroup*>(&component)) {
            if (group->IsEnabled()) parts.group = group;
        } else if (typeid(component) == typeid(Canvas)) {
            parts.isCanvas = true;
        }
    }
    return parts;
}

/// Turns the parent's placement into that of a child which is to sit in `slot`.
void Descend(UIPlacement& placement, const SceneObject& object, const LayoutParts& parts, const Rect& slot) {
    Vec2 size = parts.rect ? parts.rect->SizeIn(slot) : slot.Size();
    // The group may change the size, so it is measured before the corner and the pivot are worked
    // out from it.
    if (parts.group) size = parts.group->Measure(size);
    const Vec2 corner = parts.rect ? parts.rect->PlaceIn(slot, size).min : slot.min;
    placement.pivot = size * (parts.rect ? parts.rect->Pivot() : Vec2(0.5f));

    const Transform& own = object.LocalTransform();
    // For a turn about z alone, z and w are the sine and cosine of half the angle: 0.7071 in both
    // gives 90 degrees.
    const float degrees = own.rotation.z == 0 ? 0 : glm::degrees(2 * std::atan2(own.rotation.z, own.rotation.w));
    const Affine2 toParent = Affine2::About(placement.pivot, corner + Vec2(own.position), degrees, own.scale);
    placement.frame.size = size;
    placement.frame.toScreen = placement.frame.toScreen * toParent;
    // Both transforms take the same step, so they differ just by what elements do in Modify.
    placement.rest = placement.rest * toParent;
}

}  // namespace

bool UILayout::Node::Contains(Vec2 pixel) const {
    // The box is tested in the object's own units and the clip in pixels. If the transform has no
    // inverse result for the pixel, it counts as a miss.
    const auto local = placement.rest.ApplyInverse(pixel);
    return local && placement.frame.Box().Contains(*local) && placement.frame.clip.Contains(pixel);
}

void UILayout::Clear() {
    _nodes.clear();
    _drawList.clear();
    _slots.clear();
}

void UILayout::Append(const Canvas& canvas, Search search) {
    const UIFrame screen = UIFrame::OfScreen(Canvas::Scale());
    _root = &canvas.Object();
    Visit(canvas.Object(), {screen, screen.toScreen}, screen.Box(), search);
}

const UIPlacement* UILayout::Find(const SceneObject* object) const {
    for (const Node& node : _nodes) {
        if (node.object == object) return &node.placement;
    }
    return nullptr;
}

void UILayout::Visit(SceneObject& object, UIPlacement placement, Rect slot, Search search) {
    const LayoutParts parts = Sort(object, _elements);
    if (parts.isCanvas && &object != _root) return;

    Descend(placement, object, parts, slot);
    // All changes come before any drawing, so the order of the components does not decide which of
    // them are drawn with the final placement.
    for (const UIElement* element : _elements) element->Modify(placement);
    for (const UIElement* element : _elements) element->Draw(placement.frame, _drawList);
    _nodes.push_back({&object, placement});

    // Remembered as an index, since deeper groups push onto the same vector and may move its
    // memory. For the same reason Visit takes its slot by value.
    const std::size_t firstSlot = _slots.size();
    if (parts.group) parts.group->Arrange(placement.frame.size, _slots);
    const auto children = object.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = *children[i];
        // Skipped children still use up their index, so Arrange has to give a slot for each child,
        // hidden ones too.
        if (search == Search::ActiveOnly && (!child.IsActiveSelf() || child.IsAwaitingDestruction())) continue;
        Visit(child, placement, parts.group ? _slots[firstSlot + i] : placement.frame.Box(), search);
    }
    _slots.resize(firstSlot);
}

}  // namespace vantor
