// What the manager keeps about the player: the coin balance, two settings, and the guide to the first egg.

#include "engine/platform/Device.h"
#include "game/GameManager.h"
#include "game/Pref.h"
#include "game/events/GameEvents.h"
#include "ui/GuiManager.h"

namespace hop {
namespace {

constexpr std::string_view kNoVibrateKey = "NoVibrate";
constexpr int kCoinsForEggGuide = 100;

}  // namespace

int GameManager::CurrentCoin() {
    return Store::GetInt(KeyPref::KEY_COIN);
}

// The balance is stored before anything else, because CheckTurotialGacha reads it back from the
// store. Without a GUI only the coin bars are skipped.
void GameManager::SetCurrentCoin(int coin) {
    Store::SetInt(KeyPref::KEY_COIN, coin);
    if (GuiManager* gui = GuiManager::Existing()) gui->ShowCoin(false);
    // Not while the shop's section is off: the line would lead nowhere.
    if (_instance && _instance->_eggTutorial && _instance->_eggTutorial->IsActive()) _instance->CheckTurotialGacha();
}

void GameManager::AddCoin(int coin) {
    // Doubling comes first, then the sum, and both stop at the limits of int instead of wrapping
    // round. A pickup of 30 adds 60 while the booster runs.
    SetCurrentCoin(SaturatingAdd(CurrentCoin(), SaturatingMultiply(coin, BonusCoin())));
}

bool GameManager::IsVibrate() {
    // The key holds the opposite of the setting, so the getter and the setter must both invert it.
    return !Store::GetBool(kNoVibrateKey);
}

void GameManager::SetIsVibrate(bool isVibrate) {
    Store::SetBool(kNoVibrateKey, !isVibrate);
}

void GameManager::Vibrate() {
    if (IsVibrate()) Device::Vibrate();
}

bool GameManager::IsRate() {
    return Store::GetInt(KeyPref::KEY_RATE_US) != 0;
}

void GameManager::SetIsRate(bool isRate) {
    Store::SetBool(KeyPref::KEY_RATE_US, isRate);
}

void GameManager::CheckTurotialGacha() {
    // Each balance change can lead here until the tutorial is done: 99 coins do nothing, 100 bring
    // up the line.
    if (_isShowTutorialGacha || CurrentCoin() < kCoinsForEggGuide) return;
    EventLineTutorial::Trigger(_eggTutorial);
    _isShowGachaPet = true;
}

void GameManager::SetIsShowTutorialGacha(bool isShow) {
    // Only the first call stores the end of the tutorial and sends the null target in place of the
    // shop. Later calls change nothing but the flag below.
    if (!_isShowTutorialGacha) {
        SetIsShowGachaPet(true);
        _isShowTutorialGacha = true;
        EventLineTutorial::Trigger(nullptr);
    }
    _isShowGachaPet = isShow;
}

bool GameManager::IsShowGachaPet() {
    return Store::GetBool(KeyPref::IS_SHOW_GACHA_PET);
}

void GameManager::SetIsShowGachaPet(bool isDone) {
    Store::SetBool(KeyPref::IS_SHOW_GACHA_PET, isDone);
}

}  // namespace hop
