#pragma once

#include <memory>

#include "engine/base/PerRun.h"
#include "sdk/AdNetwork.h"
#include "sdk/AppServices.h"
#include "sdk/Attribution.h"
#include "sdk/ReviewPrompt.h"

namespace hop {

/// The outside services of this run. The app installs a provider for each before the first scene loads.
struct Sdk {
    static Sdk& Current() { return PerRun<Sdk>(); }

    std::unique_ptr<AdNetwork> Ads;
    std::unique_ptr<AppServices> App;
    std::unique_ptr<hop::Attribution> Attribution;
    std::unique_ptr<ReviewPrompt> Review;
};

}  // namespace hop
