#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "monetization/ads/AdUnit.h"

namespace vantor {

/// Starts one ad SDK.
class IAdNetworkService {
public:
    virtual ~IAdNetworkService() = default;

    /// `onInitialized` is called on any thread, or never if the SDK is not to be started.
    virtual void Initialize(const std::string& appID, std::function<void()> onInitialized) = 0;
};

/// One ad SDK and its units. Main thread only; once started, it must live until the package shuts down.
class AdNetworkController {
public:
    AdNetworkController(std::vector<std::unique_ptr<AdUnit>> units, std::unique_ptr<IAdNetworkService> network,
                        AdUnitsConfiguration::AdNetworkInfo info);

    /// Starts the SDK. When that is ready, each unit that the configuration has an id for is initialised.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    /// The first unit that is a `T` and has an id; null, with a warning, when there is none.
    template <class T>
    T* GetAdType() const {
        return Find<T>(true);
    }

    /// As `GetAdType`, with or without an id: for the settings that a unit needs before it has one.
    template <class T>
    T* GetAdType2() const {
        return Find<T>(false);
    }

    template <class T>
    bool TryGetAdType(T*& unit) const {
        unit = GetAdType<T>();
        return unit != nullptr;
    }

private:
    template <class T>
    T* Find(bool needsId) const {
        for (const auto& unit : adUnits) {
            auto* match = dynamic_cast<T*>(unit.get());
            if (match && !(needsId && match->IsAdUnitEmpty())) return match;
        }
        WarnOfMissing(typeid(T));
        return nullptr;
    }

    static void WarnOfMissing(const std::type_info& type);
    void OnCompelete();

    bool _initialized = false;
    std::vector<std::unique_ptr<AdUnit>> adUnits;
    AdUnitsConfiguration::AdNetworkInfo adUnitInfo;
    std::unique_ptr<IAdNetworkService> adNetwork;
};

}  // namespace vantor
