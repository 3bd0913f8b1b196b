/*
 * Walks the canvases into one shared layout, then lets the GUI and the toasts add to its draw
 * list, so the order of these calls is the order of painting. Run lays nothing out itself; it runs
 * the GUI's pass and ages the toasts.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <ranges>

#include "engine/core/AppState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace vantor {

UISystem& UISystem::Current() {
    return AppState<UISystem>();
}

const UILayout& UISystem::Layout() {
    _layout.Clear();
    for (const Canvas* canvas : _canvases) _layout.Append(*canvas, Search::ActiveOnly);
    _gui.Draw(_layout.DrawList());
    _toasts.Draw(_layout.DrawList());
    return _layout;
}

const UIDrawList& UISystem::Survey() {
    _layout.Clear();
    // `_canvases` lacks the disabled ones, so the world is searched instead. The GUI and the
    // toasts are left out.
    for (const Canvas* canvas : World::Current().FindAll<Canvas>(Search::IncludeInactive)) {
        _layout.Append(*canvas, Search::IncludeInactive);
    }
    return _layout.DrawList();
}

std::optional<Vec2> UISystem::Locate(std::string_view name) {
    const UILayout& layout = Layout();
    for (const UILayout::Node& node : std::views::reverse(layout.Nodes())) {
        if (node.object->Name() == name) return node.placement.ScreenRect().Center();
    }
    for (const UIDrawItem& item : std::views::reverse(layout.DrawList())) {
        const auto* run = std::get_if<TextRun>(&item.content);
        // Unlike an object found by name, a text must not be fully faded, and its centre must lie
        // inside the clip; otherwise the search goes on to the texts beneath.
        if (!run || run->text.find(name) == std::string_view::npos || item.frame.alpha * run->style.color.a <= 0) {
            continue;
        }
        const Vec2 center = item.frame.toScreen.Apply(item.frame.Box().Center());
        if (item.frame.clip.Contains(center)) return center;
    }
    return std::nullopt;
}

void UISystem::Run() {
    _gui.RunPass();
    _toasts.Advance(Time::WallDelta());
}

void UISystem::Add(Canvas& canvas) {
    // Goes in behind canvases of equal order, and so is painted over them. The search needs a
    // sorted list, so an order must not change while its canvas is in it.
    _canvases.insert(std::ranges::upper_bound(_canvases, canvas.Order(), {}, &Canvas::Order), &canvas);
    ++_revision;
}

void UISystem::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

}  // namespace vantor
