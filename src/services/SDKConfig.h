#pragma once

#include <string>
#include <string_view>

#include "engine/content/Schema.h"
#include "sdk/AdNetwork.h"

namespace hop {

/// The game's accounts with the outside services.
struct SDKConfig {
    static constexpr std::string_view kFile = "services/sdk";
    static constexpr std::string_view CURRENCY = "USD";
    static constexpr BannerPosition BANNER_POSITION = BannerPosition::BottomCenter;

    static void Describe(Schema<SDKConfig>& schema);
    static const SDKConfig& Current();

    std::string AppOpenAdUnitId;
    std::string InterAdUnitId;
    std::string BannerAdUnitId;
    std::string RewardAdUnitId;
    std::string ATTRIBUTION_DEVKEY;  ///< A secret: never log it.
    std::string ATTRIBUTION_APPID;
    std::string SPARE_TOKEN;
};

}  // namespace hop
