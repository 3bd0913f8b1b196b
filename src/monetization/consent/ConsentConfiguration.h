#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "services/ConsentPlatform.h"

namespace vantor {

enum class DebugGeography { Disabled, GDPR, Other };

class ConsentConfiguration final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Plain unless a debugging geography is set.
    ConsentRequest CreateRequest() const;

    /// The seconds after which the start-up goes on without a consent result.
    int UMPLoadingTimeout = 10;

    /// Where the devices of `DeviceIds` are taken to be.
    DebugGeography Geography = DebugGeography::Disabled;
    std::vector<std::string> DeviceIds{"SIMULATOR", "00000000000000000000000000000001",
                                       "00000000000000000000000000000002"};
};

}  // namespace vantor
