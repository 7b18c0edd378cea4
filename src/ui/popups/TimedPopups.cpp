/*
 * Drives two popup countdowns that start afresh at each showing, and fills in the checkpoint's
 * coin text. PopupGUI counts up in game time and closes through the same method as its button.
 * UIJetpack counts down in real time, because it has itself set the game's time scale to 0.
 */
#include "ui/popups/TimedPopups.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/GameManager.h"
#include "ui/GuiManager.h"

namespace hop {

void PopupGUI::Describe(Schema<PopupGUI>& schema) {
    schema.Field("_timeToClose", &PopupGUI::_timeToClose).Within(0);
    schema.Field("_fill", &PopupGUI::_fill);
    schema.Field("OnShow", &PopupGUI::OnShow);
    schema.Operation("BtnClose", &PopupGUI::BtnClose);
}

void PopupGUI::BtnClose() {
    OnShow.Invoke();
    Object().SetActive(false);
}

void PopupGUI::OnFrame() {
    time += Time::Delta();
    // With a _timeToClose of 0 this holds on the first frame, so the division below never meets a
    // zero. At 0.75 of 3 seconds the fill is 0.75.
    if (time >= _timeToClose) {
        BtnClose();
    } else {
        ShowTimeLeft(1 - time / _timeToClose);
    }
}

void PopupGUI::OnDisable() {
    // Reset here rather than in BtnClose, so a popup hidden by other means also gets its full time
    // at the next showing.
    time = 0;
    ShowTimeLeft(0);
}

void PopupGUI::ShowTimeLeft(float part) {
    if (_fill) _fill->SetFillAmount(part);
}

void UICheckPointCoins::Describe(Schema<UICheckPointCoins>& schema) {
    schema.Field("_txtCoin", &UICheckPointCoins::_txtCoin).Required();
}

void UICheckPointCoins::OnEnable() {
    if (const GameManager* game = GameManager::Instance())
        _txtCoin->SetText(Format("+{}", game->CheckPointCoinsPaid()));
}

void UIJetpack::Describe(Schema<UIJetpack>& schema) {
    schema.Field("_delayExit", &UIJetpack::_delayExit).Within(0);
    schema.Field("_imgFill", &UIJetpack::_imgFill).Required();
}

void UIJetpack::OnEnable() {
    _timeExit = _delayExit;
    ShowTimeLeft();
    _isExit = false;
    // OnDisable ends this by setting 1, not the scale that was found here.
    Time::SetScale(0);
}

void UIJetpack::OnFrame() {
    if (_isExit) return;
    if (_timeExit > 0) {
        _timeExit -= Time::RealDelta();
        ShowTimeLeft();
        return;
    }
    // Set before the call, so the offer is declined at most once per showing, even if the popup
    // gets further frames.
    _isExit = true;
    GuiManager::Instance().ButtonNoThankJetpackPopup();
}

void UIJetpack::ShowTimeLeft() {
    _imgFill->SetFillAmount(Ratio(_timeExit, _delayExit));
}

}  // namespace hop
