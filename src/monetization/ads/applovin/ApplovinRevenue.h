#pragma once

#include <functional>
#include <string>

#include "monetization/analytics/AdRevenueInfo.h"
#include "services/Mediation.h"

namespace vantor {

/// The handler of a format's revenue event. It reports on the SDK's thread, where it also asks for the placement.
std::function<void(const MediatedAdInfo&)> ApplovinPaidHandler(AdFormat format, std::function<std::string()> placement);

}  // namespace vantor
