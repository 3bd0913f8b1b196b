#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "monetization/ads/AdNetworkController.h"

namespace vantor {

/// The controllers of the ad SDKs in order of priority, and the walks over them that `AdsManager` makes.
class AdNetworks {
public:
    template <class Unit>
    struct Found {
        Unit* unit = nullptr;
        std::size_t networkIndex = 0;
    };

    /// Makes the controllers, which have yet to be started. None has an MRec or a collapsible banner.
    void Build(const AdUnitsConfiguration& configuration);

    std::span<const std::unique_ptr<AdNetworkController>> All() const { return _controllers; }

    /// The first unit of a started network that answers yes. Those after it are not asked.
    template <class Unit, class... Args>
    Found<Unit> FindReady(bool (Unit::*isReady)(Args...), Args... args) const {
        for (std::size_t i = 0; i < _controllers.size(); ++i) {
            Unit* unit = nullptr;
            if (_controllers[i]->IsInitialized() && _controllers[i]->TryGetAdType(unit) && (unit->*isReady)(args...)) {
                return {unit, i};
            }
        }
        return {};
    }

    template <class Unit>
    void ForEachStarted(auto visit) const {
        for (const auto& controller : _controllers) {
            Unit* unit = nullptr;
            if (controller->IsInitialized() && controller->TryGetAdType(unit)) std::invoke(visit, *unit);
        }
    }

private:
    std::vector<std::unique_ptr<AdNetworkController>> _controllers;
};

}  // namespace vantor
