/*
 * Builds the parameters of each analytics event and sends them through the app services of the
 * current Sdk. Most methods pack several numbers into one text with Joined or Labelled, then pass
 * the result to Send. Since the numbers carry no names of their own, their order within the text
 * is part of the report's format. None of these methods looks at IsFetchComplete, so events go out
 * before the remote configuration arrives and also when its fetch fails.
 */
#include "game/GameManager.h"
#include "sdk/Sdk.h"
#include "services/AppServicesUtil.h"
#include "services/TrackingRevenueUtil.h"

namespace hop {
namespace {

using EventName = AnalyticsEventMKTEnum;
using Param = AnalyticsParamMKTEnum;

void Send(EventName event, const ReportParams& params) {
    Sdk::Current().App->LogEvent(EnumName(event), params);
}

template <class... Parts>
std::string Joined(std::string_view first, const Parts&... parts) {
    // Folds from the left, starting with a std::string, so each part is appended in turn; with no
    // parts the first text comes back unchanged.
    return (std::string(first) + ... + Format("_{}", parts));
}

/// A value that starts with its parameter's name, so that it can be read on its own: level = "level_1_3".
template <class... Parts>
ReportParam Labelled(Param name, const Parts&... parts) {
    return ParamOf(name, Joined(EnumName(name), parts...));
}

}  // namespace

void AppServicesUtil::OnEnable() {
    Sdk::Current().App->LogEvent(AppServices::kLoginEvent, {});
}

void AppServicesUtil::LogEventLevel(EventName eventName, int map, int level, int index, int /*coin*/) {
    // Map 1, checkpoint 3 and play-through 2 give level = "level_1_3" and level_countplay =
    // "level_countplay_1_3_2".
    Send(eventName, {Labelled(Param::level, map, level), Labelled(Param::level_countplay, map, level, index)});
}

void AppServicesUtil::LogEventLevelFailse(EventName eventName, int map, std::string_view killBy, int level, int index,
                                          int /*coin*/) {
    // Here kill_by does not start with its own name but with "level": killed by "bot" at
    // checkpoint 3 of map 1, it reads "level_1_3_bot".
    Send(eventName, {Labelled(Param::level, map, level), Labelled(Param::level_countplay, map, level, index),
                     ParamOf(Param::kill_by, Joined(EnumName(Param::level), map, level, killBy))});
}

void AppServicesUtil::LogEventLevelPlayer(int level) {
    Send(EventName::level_player, {Labelled(Param::level, level)});
}

void AppServicesUtil::LogEventRestartPlay(int level) {
    Send(EventName::restart_level, {Labelled(Param::level, level)});
}

void AppServicesUtil::LogEventBuyWeapon(EventName eventName, Param name, int id, int level) {
    // The caller chooses the parameter, and the level comes before the id: buy_weapon_coin with id
    // 7 at level 4 gives "buy_weapon_coin_level_4_7".
    Send(eventName, {Labelled(name, EnumName(Param::level), level, id)});
}

void AppServicesUtil::LogEventBuyItemCoin(int id) {
    Send(EventName::buy_item, {Labelled(Param::buy_item_coin, id)});
}

void AppServicesUtil::LogEventBuyItemCoinMap(int id) {
    // Shares the buy_item event with LogEventBuyItemCoin; only the parameter tells them apart, as
    // in "buy_item_coin_map_7" against "buy_item_coin_7".
    Send(EventName::buy_item, {Labelled(Param::buy_item_coin_map, id)});
}

void AppServicesUtil::LogEventInZoneCoin(int idMap, int index) {
    Send(EventName::zone_coin, {Labelled(Param::in_zone_coin, idMap, index)});
}

void AppServicesUtil::LogEventInteract(InteractType interactType, int idMap, int index) {
    // The kind of interaction leads the value in place of the parameter's name, so an attack on
    // map 2 with index 5 reads "attack_2_5".
    Send(EventName::interact, {ParamOf(Param::interact, Joined(EnumName(interactType), idMap, index))});
}

void AppServicesUtil::LogRateApp(int rate, int currentIndexPlay) {
    Send(EventName::rate_app, {Labelled(Param::rate, rate, currentIndexPlay)});
}

void AppServicesUtil::LogEventAdAction(EventName eventName, std::string_view placement) {
    const GameManager* level = GameManager::Instance();
    // Ads can be asked for while there is no GameManager, so checkpoint 0 in a report may also
    // mean that none existed. At checkpoint 4, buy_slot_pet is sent both plain and as
    // "buy_slot_pet_4".
    const int checkPoint = level ? level->_currentCheckPointIndex() : 0;
    Send(eventName,
         {ParamOf(Param::placement, placement), ParamOf(Param::placement_level, Joined(placement, checkPoint))});
}

void AppServicesUtil::LogEventAdImp(std::string_view adunitId, std::string_view adFlatform, std::string_view adSource,
                                    std::string_view adUnitName, std::string_view currency, double val,
                                    std::string_view placement, std::string_view countryCode,
                                    std::string_view adFomat) {
    Send(EventName::ad_impression, {ParamOf(Param::ad_unit_id, adunitId),
                                    ParamOf(Param::ad_platform, adFlatform),
                                    ParamOf(Param::ad_source, adSource),
                                    ParamOf(Param::ad_unit_name, adUnitName),
                                    ParamOf(Param::currency, currency),
                                    {std::string(EnumName(Param::value)), val},
                                    ParamOf(Param::placement, placement),
                                    ParamOf(Param::country_code, countryCode),
                                    ParamOf(Param::ad_format, adFomat)});
}

}  // namespace hop
