#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Core.h"
#include "sdk/AdNetwork.h"
#include "services/AnalyticsNames.h"

namespace hop {

struct AppServicesInitEvent;

/// The ad network is ready and the first loads are asked for.
struct AdInitEvent : Event<AdInitEvent> {
    static void Trigger() { Raise({}); }
};

/// The start-up app-open ad was skipped, or an app-open ad has closed.
struct AdOAFirstEvent : Event<AdOAFirstEvent> {
    static void Trigger() { Raise({}); }
};

/// An ad was asked for, completed or clicked.
struct AdActionEvent : Event<AdActionEvent> {
    AnalyticsEventMKTEnum EventName{};
    std::string Placement;
    static void Trigger(AnalyticsEventMKTEnum eventName, std::string_view placement) {
        Raise({.EventName = eventName, .Placement = std::string(placement)});
    }
};

/// Keeps one ad of each format loaded, and decides by the remote ad policy whether one is shown when the game asks.
/// Its times are game time. Most callers want the short forms in "services/Ads.h".
class AdUtil : public PersistentSingleton<AdUtil> {
public:
    /// When no ad was shown, all but the placement are empty.
    using RewardCallback = std::function<void(std::string_view placement, std::string_view adUnitId,
                                              const AdInfo* adInfo, std::string_view countryCode)>;

    /// `callBack` runs when the ad has closed, or at once when none is shown; never while another is on screen.
    void ShowInterAd(std::string_view placment, Action callBack);
    /// The callback runs when the ad has been watched, or at once when none is shown; never when it is closed early.
    void ShowRewardAd(std::string_view placment, const RewardCallback& rewardCallback);
    void ShowOpenAd();
    void ShowBannerAd();
    void HideBannerAd();

    /// Answering true takes the time slot.
    bool CanShowInterAds();
    /// Answering true takes the time slot.
    bool CanShowRefocus();
    bool CanShowRewardAds() const;
    void ResetTimeBetweenRefocus();
    void ResetTimeBetweenShowInter();

    /// This run is the first since the game was installed.
    bool IsFirstTimeLogin();

    bool IsAOAInOpen = false;  ///< The start-up phase of app-open ads is over.
    bool IsInit = false;
    bool IsInitSDKEvent = false;
    Action CallBackShowInter;  ///< Set while an interstitial is on screen.

private:
    void OnStart() override;
    void OnAppPause(bool isPaused) override;
    void OnServicesInit(const AppServicesInitEvent& event);
    void OnSdkReady();

    void Register(const std::string& adUnitId, AdFormat format, void (AdUtil::*handler)(AdEvent, const AdInfo&));
    void OnAppOpenEvent(AdEvent event, const AdInfo& ad);
    void OnBannerEvent(AdEvent event, const AdInfo& ad);
    void OnInterEvent(AdEvent event, const AdInfo& ad);
    void OnRewardEvent(AdEvent event, const AdInfo& ad);
    void OnAppOpenLoaded();
    void FinishInter();
    void RetryLoad(const std::string& adUnitId, int& failures);

    float _currTimeBetweenShowInter = 0;  ///< The earliest time of the next interstitial.
    float _currTimeBetweenRefocus = 0;    ///< The earliest time of the next app-open ad.
    bool _isFirstTimeLogin = false;
    bool _isLoad = false;  ///< `_isFirstTimeLogin` is known.
    int _retryReward = 0;
    int _retryInter = 0;
    int _timeClickReward = 0;
    int _timeClickInter = 0;
    int _timeClickedBanner = 0;
    RewardCallback _rewardCallback;
};

}  // namespace hop
