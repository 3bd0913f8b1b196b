/*
 * Starts one ad SDK and, once it reports back, hands the configured ids to the units. Until then
 * the units have no id, so GetAdType finds none of them while GetAdType2 does.
 */
#include "monetization/ads/AdNetworkController.h"

#include <cxxabi.h>

#include <cstdlib>

#include "monetization/support/Message.h"
#include "monetization/support/SdkCallback.h"

namespace vantor {

AdNetworkController::AdNetworkController(std::vector<std::unique_ptr<AdUnit>> units,
                                         std::unique_ptr<IAdNetworkService> network,
                                         AdUnitsConfiguration::AdNetworkInfo info)
    : adUnits(std::move(units)), adUnitInfo(std::move(info)), adNetwork(std::move(network)) {}

void AdNetworkController::Initialize() {
    // The callback captures this, so the controller must still exist when the SDK answers.
    adNetwork->Initialize(adUnitInfo.AppKey, SdkCallback::OnMainThread([this] { OnCompelete(); }));
}

void AdNetworkController::OnCompelete() {
    for (const auto& unit : adUnits) {
        const auto entry = adUnitInfo.TryGetAdUnitInfo(unit->AdType());
        // A unit with no entry, or with an empty id, is never initialised and stays invisible to
        // GetAdType.
        if (entry && !entry->AdUnitId.empty()) unit->Initialize(entry->AdUnitId);
    }
    _initialized = true;
}

void AdNetworkController::WarnOfMissing(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free as deleter. It is null on
    // failure, and the mangled name is logged instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    Message::LogUntagged(fmt::format("No ad found for type : {}", name ? name.get() : type.name()), LogLevel::Warning);
}

}  // namespace vantor
