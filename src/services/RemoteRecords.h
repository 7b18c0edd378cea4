#pragma once

namespace hop {

class JsonFields;

/// The keys of the remote configuration.
enum class RemoteCfgEnum {
    use_rate_new,
    level_show_rate,
    ad_config,
    ingame_config,
    app_download_link,
    map_config,
    inter_config,
};

/// The ad policy. Times are seconds of game time.
struct AdConfigData {
    void Fields(JsonFields& field);

    bool IsShowBanner = false;
    bool IsBannerInStart = false;    ///< Shown as soon as the network is ready.
    int MaxClickBanner = 0;          ///< The click after so many hides it.
    int TimeBetweenShowFull = 0;     ///< Between two interstitials.
    int MaxClickFull = 0;            ///< No interstitial after so many clicks.
    int MaxClickVideo = 0;           ///< No rewarded ad after so many clicks.
    bool IsShowAOA = false;          ///< App-open ads.
    int MaxTimeLoadAOAInStart = 0;   ///< How long the boot waits for the first one.
    int TimeBetweenRefocusShow = 0;  ///< Between two app-open ads.
    bool IsRefocusShowAds = false;
    bool SkipAOAInFirstTimeLogin = false;
    int TypeRevenue = 0;  ///< To attribution as a revenue record (1), an event (0), or not.
    int LevelRequireShowInter = 0;
    int AdjustConfig = 0;
    float TimeDelayShowInter = 0;  ///< From launch to the first interstitial.
    bool IsShowInter = false;
    bool IsShowReward = false;
    float TimeDelayInterWhenViewReward = 0;
    int TimeResetRefocusShow = 0;  ///< From any other full-screen ad to an app-open one.
    bool IsReviveAll = false;
};

/// The frame rate and the content switches.
struct IngameConfigData {
    void Fields(JsonFields& field);

    int TargetFrameRate = 0;
    bool IsShowCharacter = false;
    bool IsShowBot = false;
    bool IsShowBoss = false;
    bool IsShowShop = false;
    bool IsShowMapDefault = false;
    bool IsShowEnemy = false;
    bool IsShowButtonMagnet = false;
    bool IsShowButtonAtk = false;
    bool IsShowButtonCoin = false;
    bool IsShowButtonExp = false;
    bool IsShowButtonLevelUp = false;
};

/// Which closings show an interstitial.
struct InterConfigData {
    void Fields(JsonFields& field);

    bool IsShowCloseShop = false;
    bool IsShowCloseGachaPet = false;
    bool IsShowCloseSetting = false;
    bool IsShowPopupCheckpoint = false;
    bool IsShowPopupLevelUp = false;
    bool IsShowClosePopupBuyBooster = false;
};

/// The switches of side content.
struct MapConfigData {
    void Fields(JsonFields& field);

    bool map3 = false;
    bool map4 = false;
    bool map8 = false;
    bool map10 = false;
    bool map11 = false;
    bool map1 = false;
};

}  // namespace hop
