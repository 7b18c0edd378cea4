#pragma once

#include "engine/Core.h"

namespace hop {

struct AdImpression;
struct AdInfo;
struct AdInitEvent;

/// Starts attribution once the ad network is ready, and reports paid impressions to it.
class AttributionUtil : public PersistentSingleton<AttributionUtil> {
public:
    static void LogEventAdImp(const AdImpression& impression, const AdInfo& adInfo);

private:
    void OnEnable() override;
    void OnAdInit(const AdInitEvent& event);
};

}  // namespace hop
