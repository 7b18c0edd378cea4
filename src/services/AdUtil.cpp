/*
 * Runs four ad formats against the remote policy. OnStart listens for the configuration event,
 * which leads to initialising the network; its ready callback registers a handler for each unit
 * and asks for the first loads. Network events then return through the wrapper made in Register to
 * the handler of their format, which, as the format needs, reloads, counts clicks or calls the
 * waiting game callback. Interstitial and rewarded shows also push back the app-open time, and the
 * click counts feed the limits that later requests are tested against.
 */
#include "services/AdUtil.h"

#include "engine/store/Store.h"
#include "sdk/Sdk.h"
#include "services/AppServicesUtil.h"
#include "services/SDKConfig.h"
#include "services/TrackingRevenueUtil.h"
#include "toolkit/Common.h"

namespace hop {
namespace {

using enum AnalyticsEventMKTEnum;

constexpr std::string_view kFirstLoginKey = "first_login";
// Holds the longest retry delay at 1 << 6 = 64, and keeps the shift in range however many loads
// fail.
constexpr int kMaxRetryDoublings = 6;
constexpr BannerLook kBannerLook{.Position = SDKConfig::BANNER_POSITION, .Background = {0, 0, 0, 0}, .Width = 728};

AdNetwork& Network() {
    return *Sdk::Current().Ads;
}

const SDKConfig& Units() {
    return SDKConfig::Current();
}

const AppServicesUtil& Policy() {
    return AppServicesUtil::Instance();
}

// The policy's fallback of -1 gives a time already past, so a slot set from it is open at once.
float SecondsFromNow(int seconds) {
    return Time::Now() + static_cast<float>(seconds);
}

}  // namespace

// Start-up.

void AdUtil::OnStart() {
    ListenForLife(&AdUtil::OnServicesInit);
}

void AdUtil::OnServicesInit(const AppServicesInitEvent& /*event*/) {
    if (!Policy().IsFetchComplete) return;
    // The flag is set in the same step as it is tested, so a repeated event cannot initialise the
    // network twice.
    if (!std::exchange(IsInit, true)) Network().Initialize(Guard([this] { OnSdkReady(); }));
    Log::Info("AdUtil-Init");
}

void AdUtil::OnSdkReady() {
    // A second ready callback stops here; otherwise the handlers and the first loads would be
    // doubled.
    if (std::exchange(IsInitSDKEvent, true)) return;
    // Handlers go in before the first load, so that the answer to it finds one.
    Register(Units().AppOpenAdUnitId, AdFormat::AppOpen, &AdUtil::OnAppOpenEvent);
    Register(Units().BannerAdUnitId, AdFormat::Banner, &AdUtil::OnBannerEvent);
    Register(Units().InterAdUnitId, AdFormat::Interstitial, &AdUtil::OnInterEvent);
    Register(Units().RewardAdUnitId, AdFormat::Rewarded, &AdUtil::OnRewardEvent);

    Network().Load(Units().AppOpenAdUnitId);
    Network().CreateBanner(Units().BannerAdUnitId, kBannerLook);
    Network().Load(Units().InterAdUnitId);
    Network().Load(Units().RewardAdUnitId);
    if (Policy().IsBannerInStart()) ShowBannerAd();
    AdInitEvent::Trigger();
}

void AdUtil::Register(const std::string& adUnitId, AdFormat format, void (AdUtil::*handler)(AdEvent, const AdInfo&)) {
    // The closure holds its own copy of the unit id, because it outlives this call. Paid is
    // reported here for every format, before the format's handler sees the event.
    Network().Register(adUnitId, format, Guard([this, adUnitId, handler](AdEvent event, const AdInfo& ad) {
                           if (event == AdEvent::Paid)
                               TrackingRevenueUtil::LogEventAdImp(adUnitId, ad, Network().CountryCode());
                           (this->*handler)(event, ad);
                       }));
}

// Successive failures wait 2, 4, 8, 16, 32 and 64, then 64 each time, until a Loaded event sets
// the caller's counter back to 0. The delayed closure holds only the id, not the reference to the
// counter.
void AdUtil::RetryLoad(const std::string& adUnitId, int& failures) {
    failures += 1;
    const auto delay = static_cast<float>(1 << std::min(failures, kMaxRetryDoublings));
    Start(Common::OnDelayFunc([adUnitId] { Network().Load(adUnitId); }, delay));
}

bool AdUtil::IsFirstTimeLogin() {
    // The answer is settled by the first call and then kept. That call also writes the key, so
    // asking the store again in the same run would turn true into false.
    if (!std::exchange(_isLoad, true)) {
        _isFirstTimeLogin = !Store::Has(kFirstLoginKey);
        if (_isFirstTimeLogin) Store::SetInt(kFirstLoginKey, 0);
        Log::Info("FirstTime {}", _isFirstTimeLogin ? "True" : "False");
    }
    return _isFirstTimeLogin;
}

// Interstitials.

void AdUtil::ShowInterAd(std::string_view placment, Action callBack) {
    // A stored continuation means that an interstitial is still up. The new request is dropped
    // whole: no event is raised and its callback is not run.
    if (CallBackShowInter) return;
    AdActionEvent::Trigger(show_interstitial_ads, placment);
    if (CanShowInterAds() && Policy().IsShowInter() && Network().IsReady(Units().InterAdUnitId)) {
        CallBackShowInter = std::move(callBack);
        // Pushes the next app-open ad back by TimeResetRefocusShow, so that a resume within that
        // span, such as the return from this ad, does not open another one.
        ResetTimeBetweenRefocus();
        Network().Show(Units().InterAdUnitId, placment);
    } else if (callBack) {
        callBack();
    }
}

bool AdUtil::CanShowInterAds() {
    if (Time::Now() < _currTimeBetweenShowInter) return false;
    // Without a readable ad record the limit is -1, and 0 >= -1 already refuses, so no
    // interstitial shows on fallbacks alone.
    if (_timeClickInter >= Policy().MaxClickFull()) return false;
    if (Time::Now() < Policy().TimeDelayShowInter()) return false;
    ResetTimeBetweenShowInter();
    return true;
}

void AdUtil::ResetTimeBetweenShowInter() {
    _currTimeBetweenShowInter = SecondsFromNow(Policy().TimeBetweenShowFull());
}

void AdUtil::OnInterEvent(AdEvent event, const AdInfo& ad) {
    switch (event) {
        case AdEvent::Loaded: _retryInter = 0; break;
        case AdEvent::LoadFailed: RetryLoad(Units().InterAdUnitId, _retryInter); break;
        // A failed display still runs the continuation, so a game that waits on it moves on as it
        // does after Closed.
        case AdEvent::DisplayFailed: FinishInter(); break;
        case AdEvent::Closed:
            FinishInter();
            AdActionEvent::Trigger(show_interstitial_ads_suscces, ad.Placement);
            break;
        case AdEvent::Clicked:
            ++_timeClickInter;
            AdActionEvent::Trigger(show_interstitial_ads_click, ad.Placement);
            break;
        default: break;
    }
}

void AdUtil::FinishInter() {
    // Idle before the continuation runs, so that it may ask for the next interstitial.
    if (const Action callBack = std::exchange(CallBackShowInter, nullptr)) callBack();
    Network().Load(Units().InterAdUnitId);
}

// Rewarded ads.

void AdUtil::ShowRewardAd(std::string_view placment, const RewardCallback& rewardCallback) {
    _rewardCallback = rewardCallback;
    AdActionEvent::Trigger(show_rewarded_ads, placment);
    if (CanShowRewardAds() && Network().IsReady(Units().RewardAdUnitId)) {
        ResetTimeBetweenRefocus();
        Network().Show(Units().RewardAdUnitId, placment);
    } else if (rewardCallback) {
        // The empty unit id and country code together are the mark by which Ads::Request
        // recognises that no ad was shown.
        rewardCallback(placment, {}, nullptr, {});
    }
}

bool AdUtil::CanShowRewardAds() const {
    // With a limit of 3, requests pass at 0, 1 and 2 clicks and stop at the third; the fallback of
    // -1 refuses from the start.
    return _timeClickReward < Policy().MaxClickVideo();
}

void AdUtil::OnRewardEvent(AdEvent event, const AdInfo& ad) {
    const std::string& adUnitId = Units().RewardAdUnitId;
    switch (event) {
        case AdEvent::Loaded: _retryReward = 0; break;
        case AdEvent::LoadFailed: RetryLoad(adUnitId, _retryReward); break;
        case AdEvent::DisplayFailed:
        case AdEvent::Closed: Network().Load(adUnitId); break;
        case AdEvent::Rewarded:
            // A copy, because it may ask for the next ad.
            if (const RewardCallback callback = _rewardCallback)
                callback(ad.Placement, adUnitId, &ad, Network().CountryCode());
            AdActionEvent::Trigger(show_rewarded_ads_sucess, ad.Placement);
            break;
        case AdEvent::Clicked:
            ++_timeClickReward;
            AdActionEvent::Trigger(show_rewarded_ads_click, ad.Placement);
            break;
        default: break;
    }
}

// App-open ads.

void AdUtil::OnAppPause(bool isPaused) {
    if (isPaused || !Policy().IsFetchComplete) return;
    // A resume overwrites whatever time scale the game had set, whether or not an ad follows.
    Time::SetScale(1);
    ShowOpenAd();
}

void AdUtil::ShowOpenAd() {
    // The switch is tested first because CanShowRefocus takes the slot when it answers true.
    if (!Policy().IsShowAOA() || !CanShowRefocus()) return;
    if (Network().IsReady(Units().AppOpenAdUnitId)) {
        Network().Show(Units().AppOpenAdUnitId, {});
    } else {
        Network().Load(Units().AppOpenAdUnitId);
    }
}

bool AdUtil::CanShowRefocus() {
    if (Time::Now() < _currTimeBetweenRefocus) return false;
    _currTimeBetweenRefocus = SecondsFromNow(Policy().TimeBetweenRefocusShow());
    return true;
}

// Used after the other full-screen formats and with a span of its own; CanShowRefocus applies
// TimeBetweenRefocusShow instead.
void AdUtil::ResetTimeBetweenRefocus() {
    _currTimeBetweenRefocus = SecondsFromNow(Policy().TimeResetRefocusShow());
}

void AdUtil::OnAppOpenEvent(AdEvent event, const AdInfo& /*ad*/) {
    switch (event) {
        case AdEvent::Loaded: OnAppOpenLoaded(); break;
        case AdEvent::LoadFailed:
        case AdEvent::DisplayFailed: Network().Load(Units().AppOpenAdUnitId); break;
        case AdEvent::Closed:
            Network().Load(Units().AppOpenAdUnitId);
            AdOAFirstEvent::Trigger();
            break;
        default: break;
    }
}

void AdUtil::OnAppOpenLoaded() {
    if (Policy().IsSkipAOAInFirstTimeLogin() && IsFirstTimeLogin()) {
        AdOAFirstEvent::Trigger();
    } else if (!std::exchange(IsAOAInOpen, true)) {
        ShowOpenAd();
    }
}

// The banner.

void AdUtil::ShowBannerAd() {
    if (Policy().IsShowBanner()) Network().SetBannerShown(Units().BannerAdUnitId, true);
}

void AdUtil::HideBannerAd() {
    Network().SetBannerShown(Units().BannerAdUnitId, false);
}

void AdUtil::OnBannerEvent(AdEvent event, const AdInfo& /*ad*/) {
    if (event != AdEvent::Clicked) return;
    // With a limit of 2, the first two clicks are counted and the third hides the banner; with the
    // fallback of -1 the first click does.
    if (_timeClickedBanner >= Policy().MaxClickBanner()) {
        HideBannerAd();
    } else {
        ++_timeClickedBanner;
    }
}

}  // namespace hop
