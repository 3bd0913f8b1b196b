#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/IAnimationEventTarget.h"
#include "engine/core/Component.h"

namespace vantor {

/// Answers every animation event but "Unknown", and keeps each as "Name" or, with a value other than 0, "Name 2".
class EventRecorder final : public Component, public IAnimationEventTarget {
public:
    bool CallAnimationEvent(std::string_view name, int value) override {
        if (name == "Unknown") return false;
        calls.push_back(std::string(name) + (value ? " " + std::to_string(value) : ""));
        if (react) react(name);
        return true;
    }

    std::vector<std::string> calls;
    std::function<void(std::string_view)> react;
};

}  // namespace vantor
