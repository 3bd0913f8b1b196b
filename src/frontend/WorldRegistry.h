#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"

namespace vantor {

struct WorldDefinition;

/// The worlds as the progress bar shows them. The list must match the level manager's.
class WorldRegistry final : public Component, public Singleton<WorldRegistry> {
public:
    void Describe(Fields& fields) override;

    int WorldCount() const { return static_cast<int>(_worlds.size()); }

    /// Null, with a warning, for an index out of range.
    const WorldDefinition* GetWorld(int index) const;

private:
    void OnCreate() override { BecomeInstance(Duplicate::DestroyComponent); }

    std::vector<const WorldDefinition*> _worlds;
};

}  // namespace vantor
