#pragma once

#include <gtest/gtest.h>

#include "engine/input/Pointer.h"
#include "engine/ui/UISystem.h"

namespace vantor {

/// Posts a press and a release on the topmost shown object or text of that name. They arrive in the next frame, if the
/// scene has a "ui/EventSystem".
inline void PostTap(std::string_view name) {
    const std::optional<Vec2> center = UISystem::Current().Locate(name);
    ASSERT_TRUE(center) << name << " is not shown";
    Pointer::Current().Post({PointerEvent::Kind::Down, *center});
    Pointer::Current().Post({PointerEvent::Kind::Up, *center});
}

}  // namespace vantor
