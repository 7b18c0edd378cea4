// The hub's popup queue, and what the popups' buttons do.

#include "game/GameManager.h"
#include "level/pickups/BoosterType.h"
#include "services/Ads.h"
#include "services/AppServicesUtil.h"
#include "toolkit/Switching.h"
#include "toolkit/pools/ObjectPooling.h"
#include "ui/GuiManager.h"
#include "ui/SceneName.h"
#include "ui/offers/UIBuyCharacter.h"

namespace hop {
namespace {

/// Calls one of the level manager's operations, if there is a level.
void TellGame(void (GameManager::*operation)()) {
    // The level manager is looked up at the moment of the call, which matters to the ad callbacks
    // below: the level may have gone while the ad ran.
    if (GameManager* game = GameManager::Instance()) (game->*operation)();
}

// Without a level the answer is no.
bool CanStartJetpack() {
    const GameManager* game = GameManager::Instance();
    return game && game->CanStartJetpack();
}

}  // namespace

void GuiManager::DescribePopups(Schema<GuiManager>& schema) {
    schema.Field("_timeDelayOpen", &GuiManager::_timeDelayOpen).Within(0);
    schema.Field("_reviveGUI", &GuiManager::_reviveGUI);
    schema.Field("_teleportGUI", &GuiManager::_teleportGUI);
    schema.Field("_ripGUI", &GuiManager::_ripGUI);
    schema.Field("_jetpackGUI", &GuiManager::_jetpackGUI);
    schema.Field("_objCheckPoint", &GuiManager::_objCheckPoint);
    schema.Field("_popupBuyItem", &GuiManager::_popupBuyItem);
    schema.Field("_objSettings", &GuiManager::_objSettings);
    schema.Field("_popupGetBooster", &GuiManager::_popupGetBooster);
    schema.Field("_popupShop", &GuiManager::_popupShop);
    schema.Field("_popupBag", &GuiManager::_popupBag);
    schema.Field("_objEndding", &GuiManager::_objEndding);
    schema.Field("_objRateUS", &GuiManager::_objRateUS);
    schema.Field("_popupBuyCoin", &GuiManager::_popupBuyCoin);
    schema.Field("_popupUpgrade", &GuiManager::_popupUpgrade);

    schema.Operation("ShowBoardIngame", &GuiManager::ShowBoardIngame);
    schema.Operation("ShowReviveCheckpointGUI", &GuiManager::ShowReviveCheckpointGUI);
    schema.Operation("ShowSkipCheckpointGUI", &GuiManager::ShowSkipCheckpointGUI);
    schema.Operation("ShowRipGUI", &GuiManager::ShowRipGUI);
    schema.Operation("ShowCheckPointPopup", &GuiManager::ShowCheckPointPopup);
    schema.Operation("ShowSettings", &GuiManager::ShowSettings);
    schema.Operation("ShowPopupShop", &GuiManager::ShowPopupShop);
    schema.Operation("ShowPopupBag", &GuiManager::ShowPopupBag);
    schema.Operation("ShowPopupUpgrade", &GuiManager::ShowPopupUpgrade);
    schema.Operation("ShowRateUS", &GuiManager::ShowRateUS);
    schema.Operation("ShowPopupGetBooster", &GuiManager::ShowPopupGetBooster);
    schema.Operation("ShowJetpackGUI", &GuiManager::ShowJetpackGUI);
    schema.Operation("ShowTeleportGUI", &GuiManager::ShowTeleportGUI);
    schema.Operation("ButtonShowBuyCoin", &GuiManager::ButtonShowBuyCoin);
    schema.Operation("ShowEndGame", &GuiManager::ShowEndGame);

    schema.Operation("ButtonReviveCheckPoint", &GuiManager::ButtonReviveCheckPoint);
    schema.Operation("ButtonNoThankRevive", &GuiManager::ButtonNoThankRevive);
    schema.Operation("ButtonSkipCheckPoint", &GuiManager::ButtonSkipCheckPoint);
    schema.Operation("ButtonNoThank", &GuiManager::ButtonNoThank);
    schema.Operation("ButtonReplayFromDeadPopup", &GuiManager::ButtonReplayFromDeadPopup);
    schema.Operation("ButtonSkipCheckPointByHome", &GuiManager::ButtonSkipCheckPointByHome);
    schema.Operation("ButtonUseJetpackPopup", &GuiManager::ButtonUseJetpackPopup);
    schema.Operation("ButtonNoThankJetpackPopup", &GuiManager::ButtonNoThankJetpackPopup);
    schema.Operation("ContinueCheckPointPopup", &GuiManager::ContinueCheckPointPopup);
    schema.Operation("ButtonCloseSettings", &GuiManager::ButtonCloseSettings);
    schema.Operation("ButtonCloseGetBooster", &GuiManager::ButtonCloseGetBooster);
    schema.Operation("ButtonCloseShopPopup", &GuiManager::ButtonCloseShopPopup);
    schema.Operation("ButtonCloseShopBag", &GuiManager::ButtonCloseShopBag);
    schema.Operation("ButtonCloseUpgradePopup", &GuiManager::ButtonCloseUpgradePopup);
    schema.Operation("RestartPlay", &GuiManager::RestartPlay);
}

void GuiManager::Queue(SceneObject* popup, float delay) {
    // `ShowBoardIngame` tests `_isShow` right after calling this, so it relies on the routine
    // having run up to its first wait by the time `Start` returns.
    Start(IEShowPopup(popup, delay));
}

Routine GuiManager::IEShowPopup(Ref<SceneObject> popup, float delay) {
    // Nothing would ever close a popup that is not there, and the board would stay hidden.
    if (!popup) co_return;
    // Only the popup is queued, not its delay. Settings asked for alone open with a delay of 0,
    // but behind another popup they wait `_timeDelayOpen` when their turn comes.
    if (_isShow) {
        _queuePopup.push(popup);
        co_return;
    }
    // Set before the wait, so that a second popup asked for during the delay joins the queue
    // instead of opening over this one.
    _isShow = true;
    SetActive(_objBoardIngame, false);
    co_await RealSeconds{delay};
    SetActive(popup, true);
}

void GuiManager::ShowBoardIngame() {
    _isShow = false;
    // Usually runs once: with B and C waiting, closing A starts B, which sets `_isShow` and ends
    // the loop with C still queued. It goes round again only when the popup at the front no longer
    // exists, because `IEShowPopup` then returns without setting the flag. Otherwise one missing
    // popup would block those behind it.
    while (!_isShow && !_queuePopup.empty()) {
        Queue(_queuePopup.front(), _timeDelayOpen);
        _queuePopup.pop();
    }
    // The board returns only when nothing was started, so it does not flash up between two queued
    // popups.
    if (!_isShow) SetActive(_objBoardIngame, true);
}

void GuiManager::Close(SceneObject* popup) {
    // The popup is hidden before the queue moves on, so the next one does not open over it.
    SetActive(popup, false);
    ShowBoardIngame();
}

void GuiManager::CloseAfterInterstitial(SceneObject* popup, AdPlacement placement, bool isWanted) {
    // Closing happens in the callback, so the popup stays up and the queue stays held until the ad
    // step is done. The callback holds a `Ref` because it may run after this method has returned.
    Ads::ShowInterstitialIf(isWanted, *this, placement, [this, popup = Ref(popup)] { Close(popup); });
}

void GuiManager::RespawnAfterInterstitial(SceneObject* popup, AdPlacement placement) {
    Ads::ShowInterstitial(*this, placement, [this, popup = Ref(popup)] {
        // The level acts while `_isShow` is still set, so a popup it asks for here queues behind
        // this one and opens when `Close` hands the queue on.
        TellGame(&GameManager::BtnNoThanks);
        Close(popup);
    });
}

void GuiManager::ShowRateUS() {
    // Once the game has been rated, the request is dropped and the queue is left alone.
    if (!GameManager::IsRate()) Queue(_objRateUS);
}

void GuiManager::ShowBuyItem(int id, Action callBack) {
    // Tested here because both the setup and `Object()` need the popup itself; the null test in
    // `IEShowPopup` would come too late.
    if (!_popupBuyItem) return;
    _popupBuyItem->Init(id, std::move(callBack));
    Queue(&_popupBuyItem->Object());
}

void GuiManager::ShowPopupGetBooster(BoosterType type) {
    // The type has to be in place before the popup opens, and with a delay of 0 that can be very
    // soon.
    PrefStatic::CurrentType() = type;
    Queue(_popupGetBooster);
}

void GuiManager::ShowJetpackGUI() {
    // Asked again in `ButtonUseJetpackPopup`, since the answer can change while the popup is
    // queued or open.
    if (CanStartJetpack()) Queue(_jetpackGUI);
}

void GuiManager::ShowTeleportGUI() {
    // This and the next two leave `_isShow` and the board as they are, so they can appear over a
    // popup that is already open.
    SetActive(_teleportGUI, true);
}

void GuiManager::ButtonShowBuyCoin() {
    SetActive(_popupBuyCoin, true);
}

void GuiManager::ShowEndGame() {
    SetActive(_objEndding, true);
}

void GuiManager::ButtonReviveCheckPoint() {
    Ads::ShowRewarded(*this, AdPlacement::revive_checkpoint_popup, [this] {
        // Earns the player one skipped interstitial, which `ContinueCheckPointPopup` uses up.
        _isStopInter = true;
        TellGame(&GameManager::BtnRevive);
        Close(_reviveGUI);
    });
}

void GuiManager::ButtonNoThankRevive() {
    RespawnAfterInterstitial(_reviveGUI, AdPlacement::no_thank_revive_checkpoint_popup);
}

void GuiManager::ButtonSkipCheckPoint() {
    Ads::ShowRewarded(*this, AdPlacement::skip_checkpoint_popup, [this] {
        _isStopInter = true;
        TellGame(&GameManager::BtnTeleport);
        Close(_teleportGUI);
    });
}

void GuiManager::ButtonNoThank() {
    RespawnAfterInterstitial(_teleportGUI, AdPlacement::no_thank_skip_checkpoint_popup);
}

void GuiManager::ButtonReplayFromDeadPopup() {
    Ads::ShowInterstitial(*this, AdPlacement::replay_dead_popup_button, [this] {
        // Here the popup closes first, unlike in `RespawnAfterInterstitial`: with an empty queue,
        // a popup that the level then asks for can start opening at once.
        Close(_ripGUI);
        TellGame(&GameManager::BtnNoThanks);
    });
}

void GuiManager::ButtonSkipCheckPointByHome() {
    const GameManager* game = GameManager::Instance();
    // An index equal to the count already means there is nothing left to skip: with 10
    // checkpoints, 9 goes on to the ad and 10 returns before it, so no ad is watched for nothing.
    if (!game || game->_currentCheckPointIndex() >= game->CountCheckPoint()) return;
    // This button sits on the board, so there is no popup to close. The skip also leaves
    // `_isStopInter` alone.
    Ads::ShowRewarded(*this, AdPlacement::skip_checkpoint_ingame_button, [] { TellGame(&GameManager::BtnTeleport); });
}

void GuiManager::ButtonUseJetpackPopup() {
    if (!CanStartJetpack()) return;
    Ads::ShowRewarded(*this, AdPlacement::booter_jetpack_popup, [this] {
        // The reward is given before the close, while the queue is still held.
        TellGame(&GameManager::JetpackAdsActive);
        Close(_jetpackGUI);
    });
}

void GuiManager::ContinueCheckPointPopup() {
    const bool isDue = AppServicesUtil::Instance().IsShowPopupCheckpoint();
    // `exchange` reads and clears the flag in one go, and `&&` reaches it only when an ad is due.
    // With the flag set and an ad due, this ad is skipped and the next one shows. When none is
    // due, the flag survives for a later popup.
    const bool isSpared = isDue && std::exchange(_isStopInter, false);
    CloseAfterInterstitial(_objCheckPoint, AdPlacement::continue_checkpoint_button, isDue && !isSpared);
}

void GuiManager::ButtonCloseSettings() {
    // A remote setting decides whether closing costs an ad. The popup goes through the same
    // callback either way.
    CloseAfterInterstitial(_objSettings, AdPlacement::close_setting_popup,
                           AppServicesUtil::Instance().IsShowCloseSetting());
}

void GuiManager::ButtonCloseGetBooster() {
    CloseAfterInterstitial(_popupGetBooster, AdPlacement::close_popup_booster,
                           AppServicesUtil::Instance().IsShowClosePopupBuyBooster());
}

void GuiManager::ButtonCloseShopPopup() {
    CloseAfterInterstitial(_popupShop, AdPlacement::close_shop_popup, AppServicesUtil::Instance().IsShowCloseShop());
}

void GuiManager::ButtonCloseShopBag() {
    // No remote setting here: `isWanted` keeps its default, true.
    CloseAfterInterstitial(_popupBag, AdPlacement::close_bag_popup);
}

void GuiManager::RestartPlay() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // The checkpoint is logged before `RemoveData`, so the event carries the one the player had
    // reached.
    AppServicesUtil::LogEventRestartPlay(game->_currentCheckPointIndex());
    ObjectPooling::Refresh();
    game->RemoveData();
    // The enumerator's own name is the scene's name, so renaming it would ask for another scene.
    Scene::Load(EnumName(SceneName::Ingame));
}

}  // namespace hop
