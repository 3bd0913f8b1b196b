/*
 * Turns the calls that a component receives into one string that a test can compare. Each hook
 * passes its name to Note, which appends it and then calls onHook, so that a test can act from
 * within a hook.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace vantor {

/// A component that writes its hooks into a trace, and lets a test run routines on it.
struct Probe final : Component {
    Probe(std::string& trace, std::string tag = {}) : trace(trace), tag(std::move(tag)) {}

    using Component::Restart;
    using Component::Start;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    void Note(const std::string& hook) {
        trace += tag + hook + " ";
        if (onHook) onHook(hook);
    }

    // Held by reference, so the string must outlive the probe, whose OnDestroy still writes to it.
    std::string& trace;
    std::string tag;
    std::function<void(const std::string&)> onHook;
};

}  // namespace vantor
