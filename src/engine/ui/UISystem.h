#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/System.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Toasts.h"
#include "engine/ui/UILayout.h"

namespace vantor {

/// The interface as a whole: the canvases, over them the immediate-mode GUI, and over that the toasts.
///
/// Nothing is laid out until somebody asks, so an answer is never a frame old and a game without video pays nothing.
/// Each question that lays out makes the answers to earlier ones void.
class UISystem final : public System {
public:
    UISystem() : System(Phase::Layout) {}

    static UISystem& Current();

    /// All that is shown right now.
    const UILayout& Layout();

    /// All that the canvases hold, hidden or not, for a painter to prepare its pictures from.
    const UIDrawList& Survey();

    /// Changes whenever a canvas appears or an image takes another sprite, and a new `Survey` may find more.
    int Revision() const { return _revision; }
    void NoteNewPicture() { ++_revision; }

    /// The centre, in pixels, of the topmost shown object of that name; or else of the topmost text that holds `name`.
    std::optional<Vec2> Locate(std::string_view name);

    Gui& GetGui() { return _gui; }
    Toasts& GetToasts() { return _toasts; }

private:
    friend class Canvas;

    void Run() override;
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    std::vector<Canvas*> _canvases;  // the enabled ones, from back to front
    UILayout _layout;
    Gui _gui;
    Toasts _toasts;
    int _revision = 0;
};

}  // namespace vantor
