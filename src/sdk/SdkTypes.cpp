/*
 * Makes the local ad view, review dialog and house ad settings known to the type registry.
 */
#include "sdk/SdkTypes.h"

#include "engine/content/ComponentType.h"
#include "sdk/local/HouseAds.h"
#include "sdk/local/LocalReviewPrompt.h"

namespace hop {

void AddSdkTypes(TypeRegistry& types) {
    types.Add<AdView, ReviewView>();
    types.AddSettings<HouseAdSettings>(HouseAdSettings::kFile);
}

}  // namespace hop
