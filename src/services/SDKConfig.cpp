#include "services/SDKConfig.h"

#include "engine/Core.h"

namespace hop {

void SDKConfig::Describe(Schema<SDKConfig>& schema) {
    schema.Field("AppOpenAdUnitId", &SDKConfig::AppOpenAdUnitId).Required();
    schema.Field("InterAdUnitId", &SDKConfig::InterAdUnitId).Required();
    schema.Field("BannerAdUnitId", &SDKConfig::BannerAdUnitId).Required();
    schema.Field("RewardAdUnitId", &SDKConfig::RewardAdUnitId).Required();
    schema.Field("ATTRIBUTION_DEVKEY", &SDKConfig::ATTRIBUTION_DEVKEY).Required();
    schema.Field("ATTRIBUTION_APPID", &SDKConfig::ATTRIBUTION_APPID);
    schema.Field("SPARE_TOKEN", &SDKConfig::SPARE_TOKEN);
}

const SDKConfig& SDKConfig::Current() {
    auto& config = PerRun<Asset<SDKConfig>>();
    if (!config) config = Asset<SDKConfig>::Load(kFile);
    return *config;
}

}  // namespace hop
