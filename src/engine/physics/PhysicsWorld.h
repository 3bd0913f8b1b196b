#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/System.h"
#include "engine/physics/TriggerContacts.h"

namespace vantor {

/// Runs each fixed step: simulates the solid colliders, then reports the contacts of the triggers. Bullet's dynamics
/// are left alone while no body moves. Game code meets this only through the components and `Physics`.
class PhysicsWorld final : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Current();

    PhysicsProxy& Add(Collider& collider);
    void Remove(const PhysicsProxy& proxy);

    /// In the order they were added.
    std::span<const std::unique_ptr<PhysicsProxy>> Proxies() const { return _proxies; }

private:
    struct Simulation;

    void Run() override;

    std::unique_ptr<Simulation> _simulation;
    std::vector<std::unique_ptr<PhysicsProxy>> _proxies;
    TriggerContacts _contacts;
    std::uint32_t _lastSerial = 0;
};

}  // namespace vantor
