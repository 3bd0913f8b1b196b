/*
 * Keeps a queue of which the front message alone ages and is drawn; when its time is up Advance
 * drops it, and the next one starts at age zero. Draw derives place and alpha from that age and
 * changes nothing.
 */
#include "engine/ui/Toasts.h"

#include <algorithm>

#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace vantor {
namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr Vec2 SIZE{880, 160};
constexpr float HEIGHT_ABOVE_FOOT = 240;
constexpr float RISE = 40;

TextStyle ToastStyle() {
    TextStyle style;
    style.font = Font::Bold;
    style.size = 44;
    style.outline = 0;
    style.shadow = 0;
    style.wrap = true;
    style.backdrop = INK.WithAlpha(0.94f);
    return style;
}

}  // namespace

Toasts& Toasts::Current() {
    return UISystem::Current().GetToasts();
}

void Toasts::Show(std::string message, bool isLong) {
    if (std::ranges::find(_queue, message, &Toast::message) != _queue.end()) return;
    _queue.push_back({std::move(message), isLong ? LONG_SECONDS : SHORT_SECONDS});
}

void Toasts::Advance(float seconds) {
    if (_queue.empty()) return;
    Toast& toast = _queue.front();
    toast.age += seconds;
    if (toast.age >= toast.duration) _queue.pop_front();
}

void Toasts::Draw(UIDrawList& list) const {
    if (_queue.empty()) return;
    const Toast& toast = _queue.front();
    const UIFrame screen = UIFrame::OfScreen(Canvas::Scale());
    // A new toast starts 40 units low and rises to its place as it fades in.
    const float drop = RISE * (1 - Eased(Ease::OutCubic, toast.age / FADE_SECONDS));
    const Vec2 center(screen.size.x / 2, screen.size.y - HEIGHT_ABOVE_FOOT + drop);

    UIFrame frame = screen.Part({center - SIZE / 2.0f, center + SIZE / 2.0f});
    // The smaller of time shown and time left sets the alpha, so one formula fades both ways: 0.1
    // seconds from either end gives 0.5.
    frame.alpha = Clamp01(std::min(toast.age, toast.duration - toast.age) / FADE_SECONDS);
    // The run borrows the message from the queue, so the list must be used before Advance can pop
    // it.
    list.push_back({frame, TextRun{toast.message, ToastStyle()}});
}

}  // namespace vantor
