/*
 * Supplies the event and parameter names as enumerators, and ParamOf to pair a parameter name with
 * its text. Callers pick enumerators, and the senders turn them into strings at the last moment,
 * so a mistyped name fails to compile instead of starting a new series in the reports.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Names.h"
#include "sdk/Report.h"

// The vocabulary of the reports. An enumerator's name is the text that is sent, so none can be respelled.

namespace hop {

enum class AnalyticsEventMKTEnum {
    ad_impression,
    show_interstitial_ads,
    show_interstitial_ads_suscces,
    show_interstitial_ads_click,
    show_rewarded_ads,
    show_rewarded_ads_sucess,
    show_rewarded_ads_click,
    show_aoa_ads,
    show_aoa_ads_sucess,
    show_aoa_ads_click,
    level_start,
    level_passed,
    level_failed,
    restart_level,
    rate_app,
    buy_item,
    zone_coin,
    interact,
    level_player,
    buy_weapon,
    buy_egg,
};

enum class AnalyticsParamMKTEnum {
    ad_unit_id,
    ad_platform,
    ad_source,
    ad_unit_name,
    currency,
    value,
    placement,
    country_code,
    ad_format,
    level,
    time_played,
    level_countplay,
    rate,
    buy_item_coin,
    coin,
    placement_level,
    in_zone_coin,
    buy_item_coin_map,
    interact,
    kill_by,
    buy_weapon_coin,
    buy_egg_coin,
};

enum class AttributionEventMKTEnum { af_ad_revenue };

enum class InteractType { interact, attack };

// Copies both texts, so a temporary may be passed. It makes text parameters only; a number, such
// as the value of an ad impression, has to be built directly.
inline ReportParam ParamOf(AnalyticsParamMKTEnum name, std::string_view text) {
    return {std::string(EnumName(name)), std::string(text)};
}

}  // namespace hop
