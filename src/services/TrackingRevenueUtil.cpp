/*
 * Fans one paid impression out to the analytics and then to attribution, with the same values for
 * both.
 */
#include "services/TrackingRevenueUtil.h"

#include "sdk/Sdk.h"
#include "services/AppServicesUtil.h"
#include "services/AttributionUtil.h"
#include "services/SDKConfig.h"

namespace hop {

void TrackingRevenueUtil::LogEventAdImp(std::string_view adUnitId, const AdInfo& adInfo, std::string_view countryCode) {
    // Kept in a local string because both calls below take it as a view, which must stay valid
    // until they return.
    const std::string platform = Sdk::Current().Ads->PlatformName();
    AppServicesUtil::LogEventAdImp(adUnitId, platform, adInfo.NetworkName, adInfo.AdUnitIdentifier, SDKConfig::CURRENCY,
                                   adInfo.Revenue, adInfo.Placement, countryCode, adInfo.Format);
    AttributionUtil::LogEventAdImp(adUnitId, platform, adInfo.NetworkName, adInfo.AdUnitIdentifier, SDKConfig::CURRENCY,
                                   adInfo.Revenue, adInfo.Placement, countryCode, adInfo.Format, adInfo);
}

}  // namespace hop
