#include "services/RemoteRecords.h"

#include "engine/store/Json.h"

namespace hop {
namespace {

// What the network may ask for. Beyond these a value is a slip or an attack: a boot that waits for ever, a frame
// period of nothing, an ad that never comes back.
constexpr int kMostClicks = 1'000'000;
constexpr int kLongestSpacing = 24 * 60 * 60;
constexpr float kLongestDelay = kLongestSpacing;
constexpr int kLongestBootWait = 30;
constexpr int kMostFramesASecond = 240;
constexpr int kMostLevels = 10'000;

}  // namespace

void AdConfigData::Fields(JsonFields& field) {
    field("IsShowBanner", IsShowBanner);
    field("IsBannerInStart", IsBannerInStart);
    field("MaxClickBanner", MaxClickBanner, 0, kMostClicks);
    field("TimeBetweenShowFull", TimeBetweenShowFull, 0, kLongestSpacing);
    field("MaxClickFull", MaxClickFull, 0, kMostClicks);
    field("MaxClickVideo", MaxClickVideo, 0, kMostClicks);
    field("IsShowAOA", IsShowAOA);
    field("MaxTimeLoadAOAInStart", MaxTimeLoadAOAInStart, 0, kLongestBootWait);
    field("TimeBetweenRefocusShow", TimeBetweenRefocusShow, 0, kLongestSpacing);
    field("IsRefocusShowAds", IsRefocusShowAds);
    field("SkipAOAInFirstTimeLogin", SkipAOAInFirstTimeLogin);
    field("TypeRevenue", TypeRevenue, -1, 2);  // Every value but 0 and 1 means the same.
    field("LevelRequireShowInter", LevelRequireShowInter, 0, kMostLevels);
    field("AdjustConfig", AdjustConfig);
    field("TimeDelayShowInter", TimeDelayShowInter, 0, kLongestDelay);
    field("IsShowInter", IsShowInter);
    field("IsShowReward", IsShowReward);
    field("TimeDelayInterWhenViewReward", TimeDelayInterWhenViewReward, 0, kLongestDelay);
    field("TimeResetRefocusShow", TimeResetRefocusShow, 0, kLongestSpacing);
    field("IsReviveAll", IsReviveAll);
}

void IngameConfigData::Fields(JsonFields& field) {
    field("TargetFrameRate", TargetFrameRate, 0, kMostFramesASecond);  // 0 is the engine's own rate.
    field("IsShowCharacter", IsShowCharacter);
    field("IsShowBot", IsShowBot);
    field("IsShowBoss", IsShowBoss);
    field("IsShowShop", IsShowShop);
    field("IsShowMapDefault", IsShowMapDefault);
    field("IsShowEnemy", IsShowEnemy);
    field("IsShowButtonMagnet", IsShowButtonMagnet);
    field("IsShowButtonAtk", IsShowButtonAtk);
    field("IsShowButtonCoin", IsShowButtonCoin);
    field("IsShowButtonExp", IsShowButtonExp);
    field("IsShowButtonLevelUp", IsShowButtonLevelUp);
}

void InterConfigData::Fields(JsonFields& field) {
    field("IsShowCloseShop", IsShowCloseShop);
    field("IsShowCloseGachaPet", IsShowCloseGachaPet);
    field("IsShowCloseSetting", IsShowCloseSetting);
    field("IsShowPopupCheckpoint", IsShowPopupCheckpoint);
    field("IsShowPopupLevelUp", IsShowPopupLevelUp);
    field("IsShowClosePopupBuyBooster", IsShowClosePopupBuyBooster);
}

void MapConfigData::Fields(JsonFields& field) {
    field("map3", map3);
    field("map4", map4);
    field("map8", map8);
    field("map10", map10);
    field("map11", map11);
    field("map1", map1);
}

}  // namespace hop
