/*
 * Writes attribution events and ad earnings as lines of one report file. Two switches guard it:
 * Start lets events through, and StartAdRevenue lets earnings through to SendEvent, which tests
 * the first switch again. Earnings are therefore written only after both calls, in whichever order
 * they came.
 */
#pragma once

#include <filesystem>

#include "sdk/Attribution.h"
#include "sdk/local/ReportFile.h"

namespace hop {

/// Attribution into a file. Like a real service, it drops what it is given before it has been started.
class LocalAttribution : public Attribution {
public:
    explicit LocalAttribution(const std::filesystem::path& dataFolder) : _file(dataFolder / "attribution.jsonl") {}

    void Initialize(std::string_view /*developerKey*/, std::string_view /*appId*/) override {}
    void Start() override { _isStarted = true; }
    void StartAdRevenue() override { _isAdRevenueStarted = true; }

    void SendEvent(std::string_view name, const ReportParams& params) override {
        if (_isStarted) _file.Append(name, params);
    }

    void LogAdRevenue(const AdRevenue& revenue, const ReportParams& params) override {
        if (!_isAdRevenueStarted) return;
        ReportParams all{{"monetization_network", revenue.MonetizationNetwork},
                         {"mediation_network", revenue.MediationNetwork},
                         {"currency", revenue.Currency},
                         {"revenue", revenue.Revenue}};
        // The caller's parameters follow the four fixed ones. ReportFile writes them by name into
        // one object, so a repeated name would overwrite the earlier value.
        all.insert(all.end(), params.begin(), params.end());
        SendEvent("ad_revenue", all);
    }

private:
    ReportFile _file;
    bool _isStarted = false;
    bool _isAdRevenueStarted = false;
};

}  // namespace hop
