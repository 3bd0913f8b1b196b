#pragma once

namespace vantor {

/// Work that `MonetizationHost` does once a frame, on the main thread.
class ITickable {
public:
    virtual ~ITickable() = default;

    virtual void Tick() = 0;
};

}  // namespace vantor
