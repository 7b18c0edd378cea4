#include "services/TrackingRevenueUtil.h"

#include "sdk/Sdk.h"
#include "services/AppServicesUtil.h"
#include "services/AttributionUtil.h"
#include "services/SDKConfig.h"

namespace hop {

void TrackingRevenueUtil::LogEventAdImp(std::string_view adUnitId, const AdInfo& adInfo, std::string_view countryCode) {
    const std::string platform = Sdk::Current().Ads->PlatformName();
    const AdImpression impression{.AdUnitId = adUnitId,
                                  .Platform = platform,
                                  .Source = adInfo.NetworkName,
                                  .AdUnitName = adInfo.AdUnitIdentifier,
                                  .Currency = SDKConfig::CURRENCY,
                                  .Value = adInfo.Revenue,
                                  .Placement = adInfo.Placement,
                                  .CountryCode = countryCode,
                                  .Format = adInfo.Format};
    AppServicesUtil::LogEventAdImp(impression);
    AttributionUtil::LogEventAdImp(impression, adInfo);
}

}  // namespace hop
