#pragma once

#include <string>
#include <string_view>

#include "sdk/Report.h"

namespace hop {

/// What one ad impression earned.
struct AdRevenue {
    std::string MonetizationNetwork;
    std::string MediationNetwork;
    std::string Currency;
    double Revenue = 0;
};

/// Ties installs and their earnings to where they came from.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// The key is a secret: it is never logged or written out.
    virtual void Initialize(std::string_view developerKey, std::string_view appId) = 0;
    virtual void Start() = 0;
    virtual void StartAdRevenue() = 0;

    virtual void SendEvent(std::string_view name, const ReportParams& params) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const ReportParams& params) = 0;
};

}  // namespace hop
