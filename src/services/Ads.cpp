/*
 * Turns a placement into report text, ties the game's callback to its owner and passes both to
 * AdUtil. Rewarded requests go through Request, which sorts a shown ad from a refused one before
 * granting.
 */
#include "services/Ads.h"

#include "services/AdUtil.h"

namespace hop::Ads {
namespace {

Action WhileAlive(const Component& owner, Action action) {
    // The inner test lets callers pass an empty action, and lets Request call its grant without
    // checking it.
    return owner.Guard([action = std::move(action)] {
        if (action) action();
    });
}

void Request(std::string_view placement, Action grant) {
    auto onAnswer = [grant = std::move(grant)](std::string_view /*placement*/, std::string_view adUnitId, const AdInfo*,
                                               std::string_view countryCode) {
        if (adUnitId.empty() && countryCode.empty()) {
            Log::Info("Not reward ads");
        } else {
            grant();
        }
    };
    AdUtil::Instance().ShowRewardAd(placement, std::move(onAnswer));
}

}  // namespace

void ShowRewarded(const Component& owner, AdPlacement placement, Action grant) {
    Request(EnumName(placement), WhileAlive(owner, std::move(grant)));
}

void ShowRewarded(const Component& owner, AdPlacement placement, int itemId, Action grant) {
    // Item 7 at buy_item_shop is reported as "buy_item_shop_7".
    Request(Format("{}_{}", EnumName(placement), itemId), WhileAlive(owner, std::move(grant)));
}

void ShowInterstitial(const Component& owner, AdPlacement placement, Action then) {
    AdUtil::Instance().ShowInterAd(EnumName(placement), WhileAlive(owner, std::move(then)));
}

void ShowInterstitialIf(bool isSwitchedOn, const Component& owner, AdPlacement placement, Action then) {
    if (isSwitchedOn) {
        ShowInterstitial(owner, placement, std::move(then));
    } else if (then) {
        // Runs within this call while the owner is still there, so it needs no WhileAlive.
        then();
    }
}

}  // namespace hop::Ads
