// The manager's boosters: the four that it times itself, the three that the player times, and the buttons for all.

#include "game/GameManager.h"
#include "game/events/GameEvents.h"
#include "player/AnimState.h"
#include "player/CharacterData.h"
#include "player/PlayerController.h"
#include "player/TriggerMagnet.h"
#include "services/Ads.h"
#include "toolkit/Countdown.h"
#include "toolkit/EventShowNotification.h"
#include "ui/GuiManager.h"

namespace hop {
namespace {

void Extend(bool& isOn, float& timeLeft, float seconds) {
    // Adds to what is left instead of replacing it: a grant of 30 seconds with 10 remaining gives
    // 40.
    timeLeft += seconds;
    isOn = true;
}

/// Counts a frame down. True on the frame that finds the time used up.
bool RunsOut(bool& isOn, float& timeLeft) {
    // To be called only while the booster is on, as `OnFrame` does. The cleared flag then keeps
    // the end from being reported again.
    isOn = !CountDown(timeLeft);
    return !isOn;
}

}  // namespace

// The plain grants are exposed beside their buttons, so a grant can also be invoked without the ad
// that its button shows.
void GameManager::DescribeBoosters(Schema<GameManager>& schema) {
    schema.Operation("MagnetBooster", &GameManager::MagnetBooster);
    schema.Operation("ExpBonus", &GameManager::ExpBonus);
    schema.Operation("CoinBonus", &GameManager::CoinBonus);
    schema.Operation("AtkBonus", &GameManager::AtkBonus);
    schema.Operation("JetpackAdsActive", &GameManager::JetpackAdsActive);
    schema.Operation("ShieldAdsActive", &GameManager::ShieldAdsActive);
    schema.Operation("SpeedAdsActive", &GameManager::SpeedAdsActive);
    schema.Operation("BtnJetPack", &GameManager::BtnJetPack);
    schema.Operation("BtnSpeedAds", &GameManager::BtnSpeedAds);
    schema.Operation("BtnShield", &GameManager::BtnShield);
    schema.Operation("BtnExpBonus", &GameManager::BtnExpBonus);
    schema.Operation("BtnCoinBonus", &GameManager::BtnCoinBonus);
    schema.Operation("BtnAtkBonus", &GameManager::BtnAtkBonus);
    schema.Operation("BtnMagnet", &GameManager::BtnMagnet);
    schema.Operation("BtnLevelUp", &GameManager::BtnLevelUp);
}

void GameManager::OnFrame() {
    GuiManager& gui = GuiManager::Instance();
    // The flag is tested before `RunsOut` may clear it, so the display still gets an update on the
    // frame in which the time ends.
    if (_isBonusExp) {
        if (RunsOut(_isBonusExp, _expTime)) EventShowIconDoubleExp::Trigger(false);
        gui.UpdateTimeExp(Ratio(_expTime, _expBonusAdsTime));
    }
    if (_isBonusCoin) {
        if (RunsOut(_isBonusCoin, _coinTime)) EventBoosterDoubleCoin::Trigger(false);
        gui.UpdateTimeCoin(Ratio(_coinTime, _coinBonusAdsTime));
    }
    if (_isBonusAtk) {
        // The result is not needed: no event announces this booster, and clearing the flag is all
        // that happens here at its end.
        RunsOut(_isBonusAtk, _atkTime);
        // Measured against a single grant, so stacked grants go above 1: 45 seconds left with a
        // grant of 30 give 1.5.
        gui.UpdateTimeAtk(Ratio(_atkTime, _atkBonusAdsTime));
    }
    if (_isMagnetCoin) {
        // The radius is set again only after the flag is cleared, just as `MagnetBooster` sets it
        // after raising the flag, so `DistanceMagnetCoin` is asked once the state is settled.
        if (RunsOut(_isMagnetCoin, _magnetTime)) SetMagnetRadius();
        gui.UpdateTimeMagnet(Ratio(_magnetTime, _magnetAdsTime));
    }
}

/// The events keep their last values across levels, and the next level's marks start from those.
void GameManager::OnDestroy() {
    // Only a booster still running needs this; one that ran out has sent its false from `OnFrame`.
    if (_isBonusExp) EventShowIconDoubleExp::Trigger(false);
    if (_isBonusCoin) EventBoosterDoubleCoin::Trigger(false);
}

void GameManager::ExpBonus() {
    Extend(_isBonusExp, _expTime, _expBonusAdsTime);
    // Sent on each grant, even when the booster is already on.
    EventShowIconDoubleExp::Trigger(true);
}

void GameManager::CoinBonus() {
    Extend(_isBonusCoin, _coinTime, _coinBonusAdsTime);
    EventBoosterDoubleCoin::Trigger(true);
}

void GameManager::AtkBonus() {
    Extend(_isBonusAtk, _atkTime, _atkBonusAdsTime);
}

void GameManager::MagnetBooster() {
    Extend(_isMagnetCoin, _magnetTime, _magnetAdsTime);
    SetMagnetRadius();
}

void GameManager::SetMagnetRadius() {
    // Needs a player, but one without a magnet is simply left alone.
    if (_player->Magnet) _player->Magnet->SetRadius(DistanceMagnetCoin());
}

void GameManager::JetpackAdsActive() {
    // Makes no checks of its own; `BtnJetPack` makes them before it shows the ad.
    _player->ChangeState(_player->_onJetPackState());
}

void GameManager::ShieldAdsActive() {
    _player->SetIsShield(true);
}

void GameManager::SpeedAdsActive() {
    _player->SetIsSpeedBonusAds(true);
}

bool GameManager::IsPlayerInControl() const {
    if (!_player || _player->IsLockControl) return false;
    const AnimState* anim = _player->Anim();
    // A player without an `AnimState` cannot be seen to be dead and counts as in control.
    return !anim || anim->State() != PlayerAnimState::dead;
}

bool GameManager::CanStartJetpack() const {
    // Time left on the jetpack state means a flight is still under way, and a second one may not
    // start on top of it.
    return IsPlayerInControl() && _player->_onJetPackState()._timeJetpack <= 0;
}

void GameManager::BtnJetPack() {
    // Asked before the ad, so that nobody watches one for a jetpack that could not start.
    if (!CanStartJetpack()) return;
    Ads::ShowRewarded(*this, AdPlacement::booter_jetpack_button, [this] {
        // Clears the speed of a fall or jump before the state changes, so that it is not carried
        // into the flight.
        _player->ResetVerticalVelocity();
        JetpackAdsActive();
    });
}

void GameManager::BtnSpeedAds() {
    // Speed and shield are switched on rather than extended here, so a running one is refused
    // before an ad is shown.
    if (!IsPlayerInControl() || _player->IsSpeedBonusAds()) return;
    Ads::ShowRewarded(*this, AdPlacement::booter_speed_button, [this] { SpeedAdsActive(); });
}

void GameManager::BtnShield() {
    if (!IsPlayerInControl() || _player->IsShield()) return;
    Ads::ShowRewarded(*this, AdPlacement::booter_shield_button, [this] { ShieldAdsActive(); });
}

// Unlike the other grants, the next two start their booster afresh.

void GameManager::BtnExpBonus() {
    Ads::ShowRewarded(*this, AdPlacement::booter_exp_button, [this] {
        // With the rest dropped, `ExpBonus` leaves exactly one grant: 12 seconds left of 30 become
        // 30, not 42.
        _expTime = 0;
        ExpBonus();
    });
}

void GameManager::BtnCoinBonus() {
    Ads::ShowRewarded(*this, AdPlacement::booter_coin_button, [this] {
        _coinTime = 0;
        CoinBonus();
    });
}

void GameManager::BtnAtkBonus() {
    // The rest is kept here, so repeated ads add up: 12 seconds left and a grant of 30 make 42.
    // The magnet below does the same.
    Ads::ShowRewarded(*this, AdPlacement::booter_atk_button, [this] { AtkBonus(); });
}

void GameManager::BtnMagnet() {
    Ads::ShowRewarded(*this, AdPlacement::booster_magnet_button, [this] { MagnetBooster(); });
}

void GameManager::BtnLevelUp() {
    if (!_characterData) return;
    // At the top level the player gets a notice instead of an ad, since there would be nothing to
    // grant.
    if (!_characterData->IsCanUpgradeLevel()) {
        EventShowNotification::Trigger("Level Max");
        return;
    }
    Ads::ShowRewarded(*this, AdPlacement::booster_level_up, [this] { _characterData->ForceLevel(); });
}

}  // namespace hop
