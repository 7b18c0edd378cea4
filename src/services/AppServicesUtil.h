#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Core.h"
#include "services/AnalyticsNames.h"
#include "services/RemoteRecords.h"

namespace hop {

class RemoteConfig;
struct AdImpression;

/// The remote configuration is in force. Raised once in a run, and not at all when the fetch fails.
struct AppServicesInitEvent : Event<AppServicesInitEvent> {
    static void Trigger() { Raise({}); }
};

/// Fetches the remote configuration and serves it, and sends the analytics events. Each setting has a fallback that
/// holds until the fetch completes and whenever its record is unreadable. Every read parses: keep them out of frames.
class AppServicesUtil : public PersistentSingleton<AppServicesUtil> {
public:
    static hop::RemoteConfig& RemoteConfig();

    // The records as they stand, fetched or not; nothing without a valid text.
    static std::optional<hop::AdConfigData> AdConfigData();
    static std::optional<IngameConfigData> IGConfigData();
    static std::optional<hop::InterConfigData> InterConfigData();
    static std::optional<hop::MapConfigData> MapConfigData();

    bool IsUseRateNew() const;
    /// The checkpoint at which the rating popup opens; -1 for none.
    int LevelShowRate() const;
    std::string AppDownloadLink() const;

    int TargetFrameRate() const { return Read(&IngameConfigData::TargetFrameRate, 60); }
    bool IsShowCharacter() const { return Read(&IngameConfigData::IsShowCharacter, true); }
    bool IsShowBot() const { return Read(&IngameConfigData::IsShowBot, true); }
    bool IsShowBoss() const { return Read(&IngameConfigData::IsShowBoss, true); }
    bool IsShowShop() const { return Read(&IngameConfigData::IsShowShop, true); }
    bool IsShowMapDefault() const { return Read(&IngameConfigData::IsShowMapDefault, true); }
    bool IsShowEnemy() const { return Read(&IngameConfigData::IsShowEnemy, true); }
    bool IsShowButtonExp() const { return Read(&IngameConfigData::IsShowButtonExp, true); }
    bool IsShowButtonCoin() const { return Read(&IngameConfigData::IsShowButtonCoin, true); }
    bool IsShowButtonAtk() const { return Read(&IngameConfigData::IsShowButtonAtk, true); }
    bool IsShowButtonLevelUp() const { return Read(&IngameConfigData::IsShowButtonLevelUp, true); }
    bool IsShowButtonMagnet() const { return Read(&IngameConfigData::IsShowButtonMagnet, true); }

    bool IsShowCloseShop() const { return Read(&hop::InterConfigData::IsShowCloseShop, false); }
    bool IsShowCloseSetting() const { return Read(&hop::InterConfigData::IsShowCloseSetting, false); }
    bool IsShowCloseGachaPet() const { return Read(&hop::InterConfigData::IsShowCloseGachaPet, false); }
    bool IsShowPopupCheckpoint() const { return Read(&hop::InterConfigData::IsShowPopupCheckpoint, false); }
    bool IsShowPopupLevelUp() const { return Read(&hop::InterConfigData::IsShowPopupLevelUp, false); }
    bool IsShowClosePopupBuyBooster() const { return Read(&hop::InterConfigData::IsShowClosePopupBuyBooster, false); }

    bool IsConfigMap3() const { return Read(&hop::MapConfigData::map3, true); }
    bool IsConfigMap4() const { return Read(&hop::MapConfigData::map4, true); }
    bool IsConfigMap8() const { return Read(&hop::MapConfigData::map8, true); }
    bool IsConfigMap10() const { return Read(&hop::MapConfigData::map10, true); }
    bool IsConfigMap11() const { return Read(&hop::MapConfigData::map11, true); }

    bool IsShowBanner() const { return Read(&hop::AdConfigData::IsShowBanner, false); }
    bool IsShowInter() const { return Read(&hop::AdConfigData::IsShowInter, false); }
    bool IsBannerInStart() const { return Read(&hop::AdConfigData::IsBannerInStart, false); }
    bool IsShowAOA() const { return Read(&hop::AdConfigData::IsShowAOA, false); }
    bool IsRefocusShowAds() const { return Read(&hop::AdConfigData::IsRefocusShowAds, false); }
    bool IsReviveAll() const { return Read(&hop::AdConfigData::IsReviveAll, false); }
    bool IsSkipAOAInFirstTimeLogin() const { return Read(&hop::AdConfigData::SkipAOAInFirstTimeLogin, true); }
    int MaxClickBanner() const { return Read(&hop::AdConfigData::MaxClickBanner, -1); }
    int MaxClickFull() const { return Read(&hop::AdConfigData::MaxClickFull, -1); }
    int MaxClickVideo() const { return Read(&hop::AdConfigData::MaxClickVideo, -1); }
    int TimeBetweenShowFull() const { return Read(&hop::AdConfigData::TimeBetweenShowFull, -1); }
    int TimeResetRefocusShow() const { return Read(&hop::AdConfigData::TimeResetRefocusShow, -1); }
    int TimeBetweenRefocusShow() const { return Read(&hop::AdConfigData::TimeBetweenRefocusShow, -1); }
    int MaxTimeLoadAOAInStart() const { return Read(&hop::AdConfigData::MaxTimeLoadAOAInStart, -1); }
    float TimeDelayShowInter() const { return Read(&hop::AdConfigData::TimeDelayShowInter, -1); }
    float TimeDelayInterWhenViewReward() const { return Read(&hop::AdConfigData::TimeDelayInterWhenViewReward, -1); }
    int TypeRevenue() const { return Read(&hop::AdConfigData::TypeRevenue, 1); }
    int LevelRequireShowInter() const { return Read(&hop::AdConfigData::LevelRequireShowInter, 3); }
    bool IsAdConfigHaveData() const { return IsFetchComplete && AdConfigData(); }
    /// The boot has waited long enough for the start-up app-open ad.
    bool IsPassMaxTimeLoadAOAInStart() const;

    // Analytics. `level` is a checkpoint index unless it is the player's, and `index` counts play-throughs.
    static void LogEventLevel(AnalyticsEventMKTEnum eventName, int map, int level, int index, int coin);
    static void LogEventLevelFailse(AnalyticsEventMKTEnum eventName, int map, std::string_view killBy, int level,
                                    int index, int coin);
    static void LogEventLevelPlayer(int level);
    static void LogEventRestartPlay(int level);
    static void LogEventBuyWeapon(AnalyticsEventMKTEnum eventName, AnalyticsParamMKTEnum name, int id, int level);
    static void LogEventBuyItemCoin(int id);
    static void LogEventBuyItemCoinMap(int id);
    static void LogEventInZoneCoin(int idMap, int index);
    static void LogEventInteract(InteractType interactType, int idMap, int index);
    static void LogRateApp(int rate, int currentIndexPlay);
    static void LogEventAdAction(AnalyticsEventMKTEnum eventName, std::string_view placement);
    static void LogEventAdImp(const AdImpression& impression);

    static void SetUpCrashReports();

    bool IsFetchComplete = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void Fetch();
    void OnFetchEnd(bool isCompleted);
    void OnActivated();

    /// Defined for the four records.
    template <class Record>
    static std::optional<Record> Parse();

    template <class Record, class T>
    T Read(T Record::*field, std::type_identity_t<T> fallback) const {
        const std::optional<Record> record = IsFetchComplete ? Parse<Record>() : std::nullopt;
        return record ? *record.*field : fallback;
    }
};

}  // namespace hop
