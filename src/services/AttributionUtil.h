#pragma once

#include <string_view>

#include "engine/Core.h"

namespace hop {

struct AdInfo;
struct AdInitEvent;

/// Starts attribution once the ad network is ready, and reports paid impressions to it.
class AttributionUtil : public PersistentSingleton<AttributionUtil> {
public:
    /// `currency` and `val` are not read: revenue goes in dollars, as the ad information gives it.
    static void LogEventAdImp(std::string_view adUnitId, std::string_view adFlatform, std::string_view adSource,
                              std::string_view adUnitName, std::string_view currency, double val,
                              std::string_view placement, std::string_view countryCode, std::string_view adFomat,
                              const AdInfo& adInfo);

private:
    void OnEnable() override;
    void OnAdInit(const AdInitEvent& event);
};

}  // namespace hop
