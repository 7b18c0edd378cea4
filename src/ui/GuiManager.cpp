// What content sets on the hub, and its board: the controls, the gauges and the play clock.

#include "ui/GuiManager.h"

#include "engine/canvas/Text.h"
#include "game/GameManager.h"
#include "game/Pref.h"
#include "player/HealthBar.h"
#include "services/AppServicesUtil.h"
#include "toolkit/Switching.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/UICoinBar.h"

namespace hop {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

// The gauge methods below all come through here, so a button that content left unset is skipped in
// one place.
void SetGauge(ReloadButton* button, float progress) {
    if (button) button->SetTimeReload(progress);
}

}  // namespace

void GuiManager::Describe(Schema<GuiManager>& schema) {
    schema.Field("_btnJump", &GuiManager::_btnJump);
    schema.Field("_btnJetPack", &GuiManager::_btnJetPack);
    schema.Field("_uiLevelBar", &GuiManager::_uiLevelBar);
    schema.Field("_txtTimePlay", &GuiManager::_txtTimePlay);
    schema.Field("_objBoardIngame", &GuiManager::_objBoardIngame);
    schema.Field("_objPointShoot", &GuiManager::_objPointShoot);
    schema.Field("HealthBar", &GuiManager::HealthBar);
    schema.Field("_arrCoin", &GuiManager::_arrCoin);
    schema.Field("_jetpackBtn", &GuiManager::_jetpackBtn);
    schema.Field("_speedAdsBtn", &GuiManager::_speedAdsBtn);
    schema.Field("_shieldBtn", &GuiManager::_shieldBtn);
    schema.Field("_coinAdsBtn", &GuiManager::_coinAdsBtn);
    schema.Field("_expAdsBtn", &GuiManager::_expAdsBtn);
    schema.Field("_atkAdsBtn", &GuiManager::_atkAdsBtn);
    schema.Field("_magnetAdsBtn", &GuiManager::_magnetAdsBtn);
    schema.Field("_objButtonLevelUp", &GuiManager::_objButtonLevelUp);
    schema.Field("arrHideUI", &GuiManager::arrHideUI);

    schema.Operation("HideBoardIngame", &GuiManager::HideBoardIngame);
    schema.Operation("ActiveLevelBar", &GuiManager::ActiveLevelBar);
    schema.Operation("ShowUI", &GuiManager::ShowUI);
    // The popups' fields and operations are described beside the code that uses them, into the
    // same schema.
    DescribePopups(schema);
}

void GuiManager::OnCreate() {
    SceneSingleton::OnCreate();
    // Showing the jump button and hiding the jetpack's is one step, so the board starts with
    // exactly one of the two.
    ShowJetPackButton(false);
    SetActive(_objBoardIngame, true);
    _isPlay = true;
}

void GuiManager::OnStart() {
    constexpr float kLongestPlay = 1000 * 3600;
    // The clock goes on from the saved time, held between 0 and 3,600,000 seconds. It has to be
    // read before `OnFrame` runs, which writes to the same key.
    PlayTime = Store::GetFloatWithin(PSConst::TIME_PLAY, 0, kLongestPlay);

    const AppServicesUtil& remote = AppServicesUtil::Instance();
    // Remote settings decide which offers the board shows at all. They are read once here, so a
    // later change to them does not reach these buttons.
    SetActive(_expAdsBtn, remote.IsShowButtonExp());
    SetActive(_magnetAdsBtn, remote.IsShowButtonMagnet());
    SetActive(_coinAdsBtn, remote.IsShowButtonCoin());
    SetActive(_atkAdsBtn, remote.IsShowButtonAtk());
    SetActive(_objButtonLevelUp, remote.IsShowButtonLevelUp());
}

void GuiManager::OnFrame() {
    if (!_isPlay) return;

    PlayTime += Time::Delta();
    // The text and the store are touched only when the whole second changes, not on every frame.
    // Time since the last such change is lost if the game ends in between, which is about a second
    // at most.
    if (ToInt(PlayTime) == time) return;
    time = ToInt(PlayTime);
    if (_txtTimePlay) _txtTimePlay->SetText(FormatTime(PlayTime));
    Store::SetFloat(PSConst::TIME_PLAY, PlayTime);
}

void GuiManager::ResetTimePlay() {
    PlayTime = 0;
    // Saved at once, so the old time cannot come back if the game ends before the next tick.
    // `time` keeps its old second, and the difference makes `OnFrame` redraw the text.
    Store::SetFloat(PSConst::TIME_PLAY, 0);
}

std::string GuiManager::FormatTime(float seconds) {
    const int whole = ToInt(seconds);
    // 3599 seconds give "59:59" and 3600 give "01:00:00". For 3725 the hour is 1, the remaining
    // 125 seconds hold 2 minutes, and 5 seconds are left: "01:02:05". Two digits are a minimum, so
    // 100 hours print in full.
    if (whole < kHour) return Format("{:02}:{:02}", whole / kMinute, whole % kMinute);
    return Format("{:02}:{:02}:{:02}", whole / kHour, whole % kHour / kMinute, whole % kMinute);
}

void GuiManager::HideBoardIngame() {
    SetActive(_objBoardIngame, false);
    // Switched separately from the board, and `ShowBoardIngame` does not bring it back.
    ShowPointShoot(false);
}

void GuiManager::ShowJetPackButton(bool show) {
    SetActive(_btnJump, !show);
    SetActive(_btnJetPack, show);
}

void GuiManager::ShowPointShoot(bool isActive) {
    SetActive(_objPointShoot, isActive);
}

void GuiManager::ActiveLevelBar(bool isActive) {
    SetActive(_uiLevelBar, isActive);
}

void GuiManager::ShowUI(bool isShow) {
    SetActive(arrHideUI, isShow);
}

void GuiManager::ShowCoin(bool isInit) {
    // The balance is read once, so all bars show the same number.
    const int coin = GameManager::CurrentCoin();
    for (UICoinBar* bar : _arrCoin) {
        if (bar) bar->ShowCoin(coin, isInit);
    }
}

void GuiManager::UpdateTimeJetpack(float progress) {
    SetGauge(_jetpackBtn, progress);
}

void GuiManager::UpdateTimeShield(float progress) {
    SetGauge(_shieldBtn, progress);
}

void GuiManager::UpdateTimeSpeed(float progress) {
    SetGauge(_speedAdsBtn, progress);
}

void GuiManager::UpdateTimeCoin(float progress) {
    SetGauge(_coinAdsBtn, progress);
}

void GuiManager::UpdateTimeExp(float progress) {
    SetGauge(_expAdsBtn, progress);
}

void GuiManager::UpdateTimeAtk(float progress) {
    SetGauge(_atkAdsBtn, progress);
}

void GuiManager::UpdateTimeMagnet(float progress) {
    SetGauge(_magnetAdsBtn, progress);
}

}  // namespace hop
