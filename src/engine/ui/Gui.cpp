/*
 * Keeps a list of boxes and texts that each pass rebuilds and that is drawn until the next one.
 * Pointer events are only noted as they come in. A button compares the noted press and release
 * with its rectangle when it is put up again, so a click is answered in a pass after the release.
 * The same list tells the filter whether a press lands on a button.
 */
#include "engine/ui/Gui.h"

#include <algorithm>
#include <span>

#include "engine/core/Guard.h"
#include "engine/ui/UISystem.h"

namespace vantor {
namespace {

constexpr Color NO_BOX = BLACK.WithAlpha(0);
constexpr Color BUTTON_COLOR{0.25f, 0.25f, 0.25f, 0.85f};
constexpr int BUTTON_FONT_SIZE = 16;

TextStyle PlainText(int fontSize, Color color, Anchor align) {
    TextStyle style;
    style.font = Font::Plain;
    style.size = static_cast<float>(fontSize);
    style.color = color;
    style.outline = 0;
    style.shadow = 0;
    style.align = align;
    return style;
}

}  // namespace

Gui& Gui::Current() {
    return UISystem::Current().GetGui();
}

void Gui::Box(const Rect& rect, Color color) {
    Add(rect, {}, {}, color, false);
}

void Gui::Label(const Rect& rect, std::string_view text, int fontSize, Color color, bool bold) {
    TextStyle style = PlainText(fontSize, color, Anchor::Left);
    style.font = bold ? Font::Black : Font::Bold;
    Add(rect, text, style, NO_BOX, false);
}

bool Gui::Button(const Rect& rect, std::string_view label, Color tint) {
    Add(rect, label, PlainText(BUTTON_FONT_SIZE, tint, Anchor::Center), BUTTON_COLOR * tint, true);
    // Both ends of the click must lie in the rectangle, so sliding off before the release cancels
    // it.
    return _pressedAt && _releasedAt && rect.Contains(*_pressedAt) && rect.Contains(*_releasedAt);
}

void Gui::RunPass() {
    _count = 0;
    Guarded("the GUI pass", [this] { OnPass.Raise(*this); });
    // A finished click lives for one pass. A press without a release is kept, as the button may be
    // held over many passes.
    if (_releasedAt) _pressedAt = _releasedAt = std::nullopt;
}

void Gui::Draw(UIDrawList& list) const {
    for (const Entry& entry : std::span(_entries).first(_count)) {
        const UIFrame frame = UIFrame::OfScreen(1).Part(entry.rect);
        if (entry.boxColor.a > 0) list.push_back({frame, ImageStyle{.color = entry.boxColor}});
        if (!entry.text.empty()) list.push_back({frame, TextRun{entry.text, entry.style}});
    }
}

bool Gui::Filter(const PointerEvent& event) {
    if (event.kind == PointerEvent::Kind::Up) _releasedAt = event.position;
    if (event.kind != PointerEvent::Kind::Down) return false;
    _pressedAt = event.position;
    // Without this, a release left from an earlier press would pair with the new press and count
    // as a click at once.
    _releasedAt.reset();
    return std::ranges::any_of(std::span(_entries).first(_count), [&event](const Entry& entry) {
        return entry.isButton && entry.rect.Contains(event.position);
    });
}

void Gui::Add(const Rect& rect, std::string_view text, const TextStyle& style, Color boxColor, bool isButton) {
    // Entries are reused from pass to pass, so the ones below must overwrite every field, or old
    // contents would show through.
    if (_count == _entries.size()) _entries.emplace_back();
    Entry& entry = _entries[_count++];
    entry.rect = rect;
    entry.text = text;
    entry.style = style;
    entry.boxColor = boxColor;
    entry.isButton = isButton;
}

}  // namespace vantor
