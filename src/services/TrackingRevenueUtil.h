#pragma once

#include <string_view>

#include "engine/Core.h"
#include "sdk/AdNetwork.h"

namespace hop {

/// A paid impression, as the reports describe it. Valid for the call that it is passed to.
struct AdImpression {
    std::string_view AdUnitId;
    std::string_view Platform;
    std::string_view Source;
    std::string_view AdUnitName;
    std::string_view Currency;
    double Value = 0;
    std::string_view Placement;
    std::string_view CountryCode;
    std::string_view Format;
};

/// Reports each paid impression twice: to the analytics and to attribution.
class TrackingRevenueUtil : public PersistentSingleton<TrackingRevenueUtil> {
public:
    static void LogEventAdImp(std::string_view adUnitId, const AdInfo& adInfo, std::string_view countryCode);
};

}  // namespace hop
