/*
 * Starts the attribution service once the ad network reports that it is ready, then passes ad
 * impressions on to it. OnEnable subscribes OnAdInit, which hands over the key and app id before
 * it starts the service and its ad revenue part. LogEventAdImp is static and keeps no state: it
 * gathers the parameters, asks for the remote TypeRevenue at each impression, and sends a revenue
 * record, a plain event or nothing.
 */
#include "services/AttributionUtil.h"

#include "sdk/Sdk.h"
#include "services/AdUtil.h"
#include "services/AppServicesUtil.h"
#include "services/SDKConfig.h"
#include "services/TrackingRevenueUtil.h"

namespace hop {
namespace {

// The values of the remote `TypeRevenue`.
constexpr int kAsPlainEvent = 0;
constexpr int kAsRevenueRecord = 1;

}  // namespace

void AttributionUtil::OnEnable() {
    Listen(&AttributionUtil::OnAdInit);
}

void AttributionUtil::OnAdInit(const AdInitEvent& /*event*/) {
    Attribution& attribution = *Sdk::Current().Attribution;
    attribution.Initialize(SDKConfig::Current().ATTRIBUTION_DEVKEY, SDKConfig::Current().ATTRIBUTION_APPID);
    attribution.Start();
    attribution.StartAdRevenue();
    Log::Info("AttributionUtil-Init");
}

void AttributionUtil::LogEventAdImp(std::string_view adUnitId, std::string_view adFlatform, std::string_view adSource,
                                    std::string_view adUnitName, std::string_view /*currency*/, double /*val*/,
                                    std::string_view placement, std::string_view countryCode, std::string_view adFomat,
                                    const AdInfo& adInfo) {
    using Param = AnalyticsParamMKTEnum;
    // The country goes out twice, under `country` and under the name of `country_code`. No amount
    // is among these parameters.
    const ReportParams params{{"country", std::string(countryCode)},     ParamOf(Param::ad_unit_id, adUnitId),
                              ParamOf(Param::ad_platform, adFlatform),   ParamOf(Param::ad_source, adSource),
                              ParamOf(Param::ad_unit_name, adUnitName),  {"af_content_type", std::string(placement)},
                              ParamOf(Param::country_code, countryCode), ParamOf(Param::ad_format, adFomat)};

    Attribution& attribution = *Sdk::Current().Attribution;
    const int typeRevenue = AppServicesUtil::Instance().TypeRevenue();
    // A value other than 0 and 1, such as 2, matches neither branch, so nothing is sent.
    if (typeRevenue == kAsRevenueRecord) {
        // The network and the amount are read from adInfo, so a caller must fill it even though it
        // also passes adSource and val.
        attribution.LogAdRevenue({.MonetizationNetwork = adInfo.NetworkName,
                                  .MediationNetwork = std::string(adFlatform),
                                  .Currency = std::string(SDKConfig::CURRENCY),
                                  .Revenue = adInfo.Revenue},
                                 params);
    } else if (typeRevenue == kAsPlainEvent) {
        attribution.SendEvent(EnumName(AttributionEventMKTEnum::af_ad_revenue), params);
    }
}

}  // namespace hop
