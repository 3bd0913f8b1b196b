#pragma once

#include <deque>
#include <string>

#include "engine/ui/UIDrawList.h"

namespace vantor {

/// Short messages at the foot of the screen, shown one after the other and over everything else. Main thread only.
class Toasts {
public:
    static constexpr float SHORT_SECONDS = 2;
    static constexpr float LONG_SECONDS = 3.5f;

    static Toasts& Current();

    /// A message that is already showing or waiting is not queued again.
    void Show(std::string message, bool isLong = false);

    void Advance(float seconds);
    void Draw(UIDrawList& list) const;

private:
    struct Toast {
        std::string message;
        float duration = 0;
        float age = 0;
    };

    std::deque<Toast> _queue;
};

}  // namespace vantor
