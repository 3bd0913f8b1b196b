#pragma once

#include <functional>
#include <optional>
#include <string>

#include "monetization/analytics/AdRevenueInfo.h"
#include "services/MobileAds.h"

namespace vantor {

/// The handler of an ad's paid event. It reports on the SDK's thread, where it also asks for the placement.
std::function<void(const std::optional<AdValue>&)> AdmobPaidHandler(AdFormat format, std::string adUnitId,
                                                                    std::function<std::string()> placement);

}  // namespace vantor
