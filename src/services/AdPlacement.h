/*
 * Names the places that callers of hop::Ads pass in, and Ads.cpp turns the chosen enumerator into
 * report text with EnumName. Spellings that begin with booter_ and booster_ are separate
 * enumerators, so respelling or merging them changes the text under which their requests are
 * reported and splits one placement's figures in two.
 */
#pragma once

namespace hop {

/// Where in the game an ad is asked for. The enumerator's name is what reports carry.
enum class AdPlacement {
    continue_checkpoint_button,
    later_take_item_popup_button,
    close_setting_popup,
    back_shop_popup,
    booter_jetpack_button,
    booter_speed_button,
    booter_shield_button,
    take_now_item_popup,
    buy_item_shop,
    no_thank_skip_checkpoint_popup,
    skip_checkpoint_popup,
    replay_dead_popup_button,
    buy_item_shop_popup,
    close_shop_popup,
    skip_checkpoint_ingame_button,
    buy_coin_popup,
    no_thank_revive_checkpoint_popup,
    revive_checkpoint_popup,
    booter_jetpack_popup,
    buy_weapon_shop_popup,
    buy_weapon_shop,
    booter_exp_button,
    booter_coin_button,
    close_bag_popup,
    booter_atk_button,
    reward_level_up_popup,
    booster_atk_popup,
    booster_coin_popup,
    booster_exp_popup,
    booster_magnet_popup,
    close_popup_gacha_egg,
    buy_slot_pet,
    booster_magnet_button,
    close_popup_booster,
    booster_level_up,
};

}  // namespace hop
