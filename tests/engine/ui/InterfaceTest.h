/*
 * Sets up the engine, a screen and an event system for interface tests, with helpers to spawn
 * canvases, find objects by name, read their edges and post pointer events. Events are posted
 * first and handled in the frame that Send then runs.
 */
#pragma once

#include "engine/core/Screen.h"
#include "support/EngineTest.h"
#include "support/InterfaceTesting.h"

namespace vantor {

/// An engine whose screen has one pixel to the canvas unit.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() {
        Screen::SetSize({1080, 1920});
        Spawn(R"({"extends": "ui/EventSystem"})");
    }

    SceneObject& SpawnCanvas(const std::string& children, int order = 0) {
        return Spawn(
            fmt::format(R"({{"components": {{"Canvas": {{"order": {}}}}}, "children": {}}})", order, children));
    }

    // The name must belong to an object in the world, as the result is dereferenced at once;
    // inactive objects are found too.
    static SceneObject& Named(std::string_view name) { return *World::Current().Find(name); }

    /// Left, top, right and bottom, in whole pixels.
    static std::array<int, 4> EdgesOf(std::string_view name) {
        const Rect rect = UISystem::Current().Layout().Find(&Named(name))->ScreenRect();
        const glm::ivec4 edges = glm::round(Vec4(rect.min, rect.max));
        return {edges.x, edges.y, edges.z, edges.w};
    }

    // To have two events handled in one frame, post the earlier one directly and send the last.
    void Send(PointerEvent::Kind kind, Vec2 position, float wheel = 0) {
        Pointer::Current().Post({kind, position, wheel});
        RunFrames(1);
    }

    void TapAt(Vec2 position) {
        Send(PointerEvent::Kind::Down, position);
        Send(PointerEvent::Kind::Up, position);
    }
};

using Edges = std::array<int, 4>;

}  // namespace vantor
