/*
 * Ties the members of the remote configuration records to their JSON names. Each Fields method
 * hands a JsonFields visitor one name and one member at a time, and the visitor does the work on
 * the value. Two numbers also carry a permitted range, the wait for the app-open ad at boot and
 * the frame rate; the rest are passed without one.
 */
#include "services/RemoteRecords.h"

#include "engine/store/Json.h"

namespace hop {
namespace {

// What the network may ask for. Beyond these a value is a slip or an attack: a boot that waits for ever, or a frame
// period of nothing that burns a core.
constexpr int kLongestBootWait = 30;
// At 240 a frame lasts about 4.2 ms.
constexpr int kMostFramesASecond = 240;

}  // namespace

// The quoted names are the keys of the JSON text. Renaming a member leaves the format alone, while
// changing a string cuts the tie to configurations that use the old key.
void AdConfigData::Fields(JsonFields& field) {
    field("IsShowBanner", IsShowBanner);
    field("IsBannerInStart", IsBannerInStart);
    field("MaxClickBanner", MaxClickBanner);
    field("TimeBetweenShowFull", TimeBetweenShowFull);
    field("MaxClickFull", MaxClickFull);
    field("MaxClickVideo", MaxClickVideo);
    field("IsShowAOA", IsShowAOA);
    field("MaxTimeLoadAOAInStart", MaxTimeLoadAOAInStart, 0, kLongestBootWait);
    field("TimeBetweenRefocusShow", TimeBetweenRefocusShow);
    field("IsRefocusShowAds", IsRefocusShowAds);
    field("SkipAOAInFirstTimeLogin", SkipAOAInFirstTimeLogin);
    // No range is given here: AttributionUtil acts on 0 and 1 and sends nothing for other values.
    field("TypeRevenue", TypeRevenue);
    field("LevelRequireShowInter", LevelRequireShowInter);
    field("AdjustConfig", AdjustConfig);
    // This delay and TimeDelayInterWhenViewReward are floats, so they can hold 2.5 seconds; the
    // other times of this record are whole seconds.
    field("TimeDelayShowInter", TimeDelayShowInter);
    field("IsShowInter", IsShowInter);
    field("IsShowReward", IsShowReward);
    field("TimeDelayInterWhenViewReward", TimeDelayInterWhenViewReward);
    field("TimeResetRefocusShow", TimeResetRefocusShow);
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
