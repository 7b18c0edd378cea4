// The effects on the player's character that wear off: shield, speed booster and stun.

#include "game/GameManager.h"
#include "player/Health.h"
#include "player/ModelManager.h"
#include "player/PlayerController.h"
#include "toolkit/Countdown.h"
#include "toolkit/Switching.h"
#include "ui/GuiManager.h"

namespace hop {
namespace {

// Read afresh at each call, for the full time and for the bar alike; 0 without a game manager.
float ShieldTime() {
    return GameManager::Instance() ? GameManager::Instance()->ShieldTime() : 0;
}

float SpeedTime() {
    return GameManager::Instance() ? GameManager::Instance()->SpeedTime() : 0;
}

}  // namespace

// Flag, look and immortality change together, so a shield must also end through here, as
// `TickBoosters` does. A model put on later gets its look from `Wear`.
void PlayerController::SetIsShield(bool isShield) {
    _isShield = isShield;
    _timeShield = ShieldTime();
    if (_modelManager) _modelManager->ShowShield(isShield, true);
    if (_health) _health->Immortal(isShield);
}

void PlayerController::SetIsSpeedBonusAds(bool isOn) {
    _isBonusSpeedAds = isOn;
    _timeSpeed = SpeedTime();
}

void PlayerController::SetIsStun(bool isStun) {
    _isStun = isStun;
    // Ending a stun leaves the timer alone; only a new one refills it.
    if (isStun) _timeStunDistance = _timeStun;
    SetActive(_stunFX, isStun);
}

// The bar is drawn before the countdown. Ending a booster refills its timer as well, but the
// cleared flag keeps that from running.
void PlayerController::TickBoosters() {
    if (_isShield) {
        GuiManager::Instance().UpdateTimeShield(Ratio(_timeShield, ShieldTime()));
        if (CountDown(_timeShield)) SetIsShield(false);
    }
    if (_isBonusSpeedAds) {
        GuiManager::Instance().UpdateTimeSpeed(Ratio(_timeSpeed, SpeedTime()));
        if (CountDown(_timeSpeed)) SetIsSpeedBonusAds(false);
    }
}

void PlayerController::TickStun() {
    if (_isStun && CountDown(_timeStunDistance)) SetIsStun(false);
}

}  // namespace hop
