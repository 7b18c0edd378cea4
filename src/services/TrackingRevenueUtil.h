#pragma once

#include <string_view>

#include "engine/Core.h"
#include "sdk/AdNetwork.h"

namespace hop {

/// Reports each paid impression twice: to the analytics and to attribution.
class TrackingRevenueUtil : public PersistentSingleton<TrackingRevenueUtil> {
public:
    static void LogEventAdImp(std::string_view adUnitId, const AdInfo& adInfo, std::string_view countryCode);
};

}  // namespace hop
