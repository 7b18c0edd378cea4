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

void AttributionUtil::LogEventAdImp(const AdImpression& impression, const AdInfo& adInfo) {
    using Param = AnalyticsParamMKTEnum;
    const ReportParams params{
        {"country", std::string(impression.CountryCode)},     ParamOf(Param::ad_unit_id, impression.AdUnitId),
        ParamOf(Param::ad_platform, impression.Platform),     ParamOf(Param::ad_source, impression.Source),
        ParamOf(Param::ad_unit_name, impression.AdUnitName),  {"af_content_type", std::string(impression.Placement)},
        ParamOf(Param::country_code, impression.CountryCode), ParamOf(Param::ad_format, impression.Format)};

    Attribution& attribution = *Sdk::Current().Attribution;
    const int typeRevenue = AppServicesUtil::Instance().TypeRevenue();
    if (typeRevenue == kAsRevenueRecord) {
        attribution.LogAdRevenue({.MonetizationNetwork = adInfo.NetworkName,
                                  .MediationNetwork = std::string(impression.Platform),
                                  .Currency = std::string(SDKConfig::CURRENCY),
                                  .Revenue = adInfo.Revenue},
                                 params);
    } else if (typeRevenue == kAsPlainEvent) {
        attribution.SendEvent(EnumName(AttributionEventMKTEnum::af_ad_revenue), params);
    }
}

}  // namespace hop
