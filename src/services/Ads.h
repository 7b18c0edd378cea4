#pragma once

#include "engine/world/Component.h"
#include "services/AdPlacement.h"

/// How the game asks for ads. A callback is skipped once its owner is gone.
namespace hop::Ads {

/// Runs `grant` once the ad has been watched. When none can be shown, it logs that and grants nothing.
///
///     Ads::ShowRewarded(*this, AdPlacement::buy_slot_pet, [this] { AddSlot(); });
void ShowRewarded(const Component& owner, AdPlacement placement, Action grant);
/// For the placements that are reported with the id of an item.
void ShowRewarded(const Component& owner, AdPlacement placement, int itemId, Action grant);

/// Runs `then` after the interstitial, or at once when none is shown.
void ShowInterstitial(const Component& owner, AdPlacement placement, Action then);
/// Does not even ask for one while its remote switch is off.
void ShowInterstitialIf(bool isSwitchedOn, const Component& owner, AdPlacement placement, Action then);

}  // namespace hop::Ads
