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

/// The remote configuration is in force. Raised once in a run, and not at all when the fetch fails.
struct AppServicesInitEvent : Event<AppServicesInitEvent> {
    static void Trigger() { Raise({}); }
};

/// Fetches the remote configuration and serves it, and sends the analytics events. Each setting has a fallback that
/// holds until the fetch completes and whenever its record is unreadable. A member of the wrong kind reads as absent,
/// and a number beyond reason as the nearest sane one, with a warning that names it. A record is parsed once for each
/// text that it is given, but every read still asks the configuration for the text: keep them out of frames.
class AppServicesUtil : public PersistentSingleton<AppServicesUtil> {
public:
    /// No value of the game's is nearly this long. A longer one is refused before anything reads it through.
    static constexpr size_t kLongestValue = 64 * 1024;
    /// A fetched configuration that is longer cannot be the game's, and fails the fetch.
    static size_t LongestConfig() { return kLongestValue * EnumNames<RemoteCfgEnum>().size(); }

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

    int TargetFrameRate() const { return Read(IGConfigData, &IngameConfigData::TargetFrameRate, 60); }
    bool IsShowCharacter() const { return Read(IGConfigData, &IngameConfigData::IsShowCharacter, true); }
    bool IsShowBot() const { return Read(IGConfigData, &IngameConfigData::IsShowBot, true); }
    bool IsShowBoss() const { return Read(IGConfigData, &IngameConfigData::IsShowBoss, true); }
    bool IsShowShop() const { return Read(IGConfigData, &IngameConfigData::IsShowShop, true); }
    bool IsShowMapDefault() const { return Read(IGConfigData, &IngameConfigData::IsShowMapDefault, true); }
    bool IsShowEnemy() const { return Read(IGConfigData, &IngameConfigData::IsShowEnemy, true); }
    bool IsShowButtonExp() const { return Read(IGConfigData, &IngameConfigData::IsShowButtonExp, true); }
    bool IsShowButtonCoin() const { return Read(IGConfigData, &IngameConfigData::IsShowButtonCoin, true); }
    bool IsShowButtonAtk() const { return Read(IGConfigData, &IngameConfigData::IsShowButtonAtk, true); }
    bool IsShowButtonLevelUp() const { return Read(IGConfigData, &IngameConfigData::IsShowButtonLevelUp, true); }
    bool IsShowButtonMagnet() const { return Read(IGConfigData, &IngameConfigData::IsShowButtonMagnet, true); }

    bool IsShowCloseShop() const { return Read(InterConfigData, &InterConfigData::IsShowCloseShop, false); }
    bool IsShowCloseSetting() const { return Read(InterConfigData, &InterConfigData::IsShowCloseSetting, false); }
    bool IsShowCloseGachaPet() const { return Read(InterConfigData, &InterConfigData::IsShowCloseGachaPet, false); }
    bool IsShowPopupCheckpoint() const { return Read(InterConfigData, &InterConfigData::IsShowPopupCheckpoint, false); }
    bool IsShowPopupLevelUp() const { return Read(InterConfigData, &InterConfigData::IsShowPopupLevelUp, false); }
    bool IsShowClosePopupBuyBooster() const {
        return Read(InterConfigData, &InterConfigData::IsShowClosePopupBuyBooster, false);
    }

    bool IsConfigMap3() const { return Read(MapConfigData, &MapConfigData::map3, true); }
    bool IsConfigMap4() const { return Read(MapConfigData, &MapConfigData::map4, true); }
    bool IsConfigMap8() const { return Read(MapConfigData, &MapConfigData::map8, true); }
    bool IsConfigMap10() const { return Read(MapConfigData, &MapConfigData::map10, true); }
    bool IsConfigMap11() const { return Read(MapConfigData, &MapConfigData::map11, true); }

    bool IsShowBanner() const { return Read(AdConfigData, &AdConfigData::IsShowBanner, false); }
    bool IsShowInter() const { return Read(AdConfigData, &AdConfigData::IsShowInter, false); }
    bool IsBannerInStart() const { return Read(AdConfigData, &AdConfigData::IsBannerInStart, false); }
    bool IsShowAOA() const { return Read(AdConfigData, &AdConfigData::IsShowAOA, false); }
    bool IsRefocusShowAds() const { return Read(AdConfigData, &AdConfigData::IsRefocusShowAds, false); }
    bool IsReviveAll() const { return Read(AdConfigData, &AdConfigData::IsReviveAll, false); }
    bool IsSkipAOAInFirstTimeLogin() const { return Read(AdConfigData, &AdConfigData::SkipAOAInFirstTimeLogin, true); }
    int MaxClickBanner() const { return Read(AdConfigData, &AdConfigData::MaxClickBanner, -1); }
    int MaxClickFull() const { return Read(AdConfigData, &AdConfigData::MaxClickFull, -1); }
    int MaxClickVideo() const { return Read(AdConfigData, &AdConfigData::MaxClickVideo, -1); }
    int TimeBetweenShowFull() const { return Read(AdConfigData, &AdConfigData::TimeBetweenShowFull, -1); }
    int TimeResetRefocusShow() const { return Read(AdConfigData, &AdConfigData::TimeResetRefocusShow, -1); }
    int TimeBetweenRefocusShow() const { return Read(AdConfigData, &AdConfigData::TimeBetweenRefocusShow, -1); }
    int MaxTimeLoadAOAInStart() const { return Read(AdConfigData, &AdConfigData::MaxTimeLoadAOAInStart, -1); }
    float TimeDelayShowInter() const { return Read(AdConfigData, &AdConfigData::TimeDelayShowInter, -1); }
    float TimeDelayInterWhenViewReward() const {
        return Read(AdConfigData, &AdConfigData::TimeDelayInterWhenViewReward, -1);
    }
    int TypeRevenue() const { return Read(AdConfigData, &AdConfigData::TypeRevenue, 1); }
    int LevelRequireShowInter() const { return Read(AdConfigData, &AdConfigData::LevelRequireShowInter, 3); }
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
    static void LogEventAdImp(std::string_view adunitId, std::string_view adFlatform, std::string_view adSource,
                              std::string_view adUnitName, std::string_view currency, double val,
                              std::string_view placement, std::string_view countryCode, std::string_view adFomat);

    static void SetUpCrashReports();

    bool IsFetchComplete = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void Fetch();
    void OnFetchEnd(bool isCompleted);
    void OnActivated();

    template <class Record, class T>
    T Read(std::optional<Record> (*parse)(), T Record::*field, std::type_identity_t<T> fallback) const {
        const std::optional<Record> record = IsFetchComplete ? parse() : std::nullopt;
        return record ? *record.*field : fallback;
    }
};

}  // namespace hop
