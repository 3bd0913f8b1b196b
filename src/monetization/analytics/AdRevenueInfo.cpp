/*
 * Fills the record that the analytics networks are given for an impression, and writes it out as
 * one line of text.
 */
#include "monetization/analytics/AdRevenueInfo.h"

#include <fmt/core.h>

#include "engine/core/Enum.h"

namespace vantor {

// The currency comes before the revenue here but after it among the fields; the initialisers keep
// the fields' order, which is the order C++ runs them in.
AdRevenueInfo::AdRevenueInfo(vantor::AdFormat adFormat, std::string platform, std::string adSource,
                             std::string adUnitName, std::string currency, double revenue, std::string adPlacement)
    : AdFormat(adFormat),
      Platform(std::move(platform)),
      AdSource(std::move(adSource)),
      AdUnitName(std::move(adUnitName)),
      Revenue(revenue),
      Currency(std::move(currency)),
      AdPlacement(std::move(adPlacement)) {}

std::string AdRevenueInfo::ToString() const {
    return fmt::format(
        "AdFormat : {} Platform : {} AdSource : {} AdUnitName : {} Currency : {} Revenue : {} AdPlacement : {}",
        NameOf(AdFormat), Platform, AdSource, AdUnitName, Currency, Revenue, AdPlacement);
}

}  // namespace vantor
