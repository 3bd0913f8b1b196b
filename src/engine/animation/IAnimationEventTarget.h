#pragma once

#include <string_view>

namespace vantor {

/// A component that answers the events of the clips played by the `Animator` on the same object.
class IAnimationEventTarget {
public:
    virtual ~IAnimationEventTarget() = default;

    /// Calls the method of that name with the event's integer (0 when the clip gives none). False when there is no
    /// such method. The method may change the animator's state or speed, or disable it.
    virtual bool CallAnimationEvent(std::string_view name, int value) = 0;
};

}  // namespace vantor
