/*
 * Registers the service components and the SDK settings; the settings use the same file name that
 * SDKConfig::Current loads.
 */
#include "services/ServicesTypes.h"

#include "engine/content/ComponentType.h"
#include "services/AttributionUtil.h"
#include "services/SDKConfig.h"
#include "services/ServiceListeners.h"
#include "services/TrackingRevenueUtil.h"

namespace hop {

void AddServicesTypes(TypeRegistry& types) {
    types.Add<AppServicesUtil, AdUtil, AdActionListener, AttributionUtil, TrackingRevenueUtil, DemoSDK>();
    types.AddSettings<SDKConfig>(SDKConfig::kFile);
}

}  // namespace hop
