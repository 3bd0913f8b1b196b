#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/ui/UIDrawList.h"

namespace vantor {

/// The immediate-mode GUI, for debug aids. Rectangles and font sizes are in pixels from the top left.
///
///     Gui::Current().OnPass.Subscribe(this, &Overlay::OnGUI);  // void OnGUI(Gui& gui)
class Gui {
public:
    static Gui& Current();

    /// Raised once a frame. What its handlers put up is shown until the next pass.
    Event<Gui&> OnPass;

    void Box(const Rect& rect, Color color);

    /// One line, from the left edge.
    void Label(const Rect& rect, std::string_view text, int fontSize, Color color, bool bold = false);

    /// True in the pass after a click on it. It keeps the press from the game, but not from a canvas under it.
    bool Button(const Rect& rect, std::string_view label, Color tint = WHITE);

    void RunPass();
    void Draw(UIDrawList& list) const;

    /// Takes note of the event; true when a press begins on a button.
    bool Filter(const PointerEvent& event);

private:
    struct Entry {
        Rect rect;
        std::string text;
        TextStyle style;
        Color boxColor;
        bool isButton = false;
    };

    void Add(const Rect& rect, std::string_view text, const TextStyle& style, Color boxColor, bool isButton);

    std::vector<Entry> _entries;  // those from `_count` on only keep their memory
    std::size_t _count = 0;
    std::optional<Vec2> _pressedAt;
    std::optional<Vec2> _releasedAt;
};

}  // namespace vantor
