/*
 * Makes the frame of the whole screen, where 1920 pixels at 2 to the unit are 960 units, and cuts
 * smaller frames out of others.
 */
#include "engine/ui/UIDrawList.h"

#include "engine/core/Screen.h"

namespace vantor {

UIFrame UIFrame::OfScreen(float pixelsPerUnit) {
    const Affine2 toScreen{{pixelsPerUnit, 0}, {0, pixelsPerUnit}};
    return {Screen::Size() / pixelsPerUnit, toScreen, {Vec2(0), Screen::Size()}, pixelsPerUnit};
}

UIFrame UIFrame::Part(const Rect& part) const {
    // Clip, alpha, scale and turn carry over from the whole.
    UIFrame frame = *this;
    frame.size = part.Size();
    frame.toScreen.origin = toScreen.Apply(part.min);
    return frame;
}

}  // namespace vantor
