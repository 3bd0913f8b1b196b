#pragma once

#include "battle/line/AnchorPoint.h"
#include "engine/core/Handle.h"

namespace vantor {

/// Picks the limb that a press was meant for.
class AnchorSelector {
public:
    explicit AnchorSelector(Handle<IAnchorProvider> provider = {}) : _provider(provider) {}

    bool HasProvider() const { return static_cast<bool>(_provider); }

    /// Of anchors equally near, the first. Needs the provider.
    AnchorPoint FindClosest(Vec3 worldPosition) const;

private:
    Handle<IAnchorProvider> _provider;
};

}  // namespace vantor
