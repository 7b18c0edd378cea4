/*
 * Offers one character for an ad or for coins and shows its model, which is borrowed from the main
 * pool. Init sets the character, price and model. Both payments end in Deliver, which runs the
 * caller's callback and closes; the popup itself only takes payment, and handing over the
 * character is the callback's work.
 */
#include "ui/offers/UIBuyCharacter.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/GameManager.h"
#include "game/data/DataManager.h"
#include "services/Ads.h"
#include "services/AppServicesUtil.h"
#include "toolkit/Switching.h"
#include "toolkit/pools/PoolerManager.h"
#include "toolkit/pools/RecycleObject.h"
#include "ui/GuiManager.h"

namespace hop {
namespace {

/// Gives `shown`, if there is one, back to the main pool, and stands a pooled model of character `id` on `point`.
/// Null when the roster has no model to give.
RecycleObject* ReplacePreviewModel(RecycleObject* shown, int id, SceneObject& point) {
    PoolerManager& pool = PoolerManager::Instance();
    // The old model goes back before the new one is fetched, so the point never carries two.
    if (shown) pool.ResetRecycle(*shown);

    RecycleObject* model = pool.Spawn(DataManager::Instance().GetCharacter(id), true);
    if (!model) return nullptr;
    model->Object().SetParent(&point);
    // Set after the parent, so the scale of 1 is relative to the point.
    model->Object().SetLocalScale(Vector3(1));
    model->Object().SetPose(point.Position(), point.Rotation());
    return model;
}

}  // namespace

void UIBuyCharacter::Describe(Schema<UIBuyCharacter>& schema) {
    schema.Field("_pointRender", &UIBuyCharacter::_pointRender).Required();
    schema.Field("_imgAvatar", &UIBuyCharacter::_imgAvatar);
    schema.Field("_rawRenderAvatar", &UIBuyCharacter::_rawRenderAvatar);
    schema.Field("_objButtonClaimAds", &UIBuyCharacter::_objButtonClaimAds);
    schema.Field("_objButtonClaimCoin", &UIBuyCharacter::_objButtonClaimCoin);
    schema.Field("_txtCoin", &UIBuyCharacter::_txtCoin).Required();
    schema.Operation("ButtonBuy", &UIBuyCharacter::ButtonBuy);
    schema.Operation("ButtonTakeItemCoin", &UIBuyCharacter::ButtonTakeItemCoin);
    schema.Operation("ButtonLater", &UIBuyCharacter::ButtonLater);
}

// May be called again for another character while a model is standing, since the old one is
// exchanged.
void UIBuyCharacter::Init(int id, Action callBack) {
    _idItem = id;
    _callBack = std::move(callBack);
    _characterData = DataManager::Instance().GetCharacterData(id);
    if (_characterData) ShowPrice();
    // The result is stored even when null; otherwise the next call would return the same model to
    // the pool twice.
    _objModel = ReplacePreviewModel(_objModel, id, *_pointRender);
    SetActive(_rawRenderAvatar, true);
}

void UIBuyCharacter::ShowPrice() {
    // Any buy type other than Ads is sold for coins. Exactly one of the two claim buttons is on,
    // and the price text is only written for coins.
    const bool isForAd = _characterData->BuyType == BuyType::Ads;
    SetActive(_imgAvatar, false);
    SetActive(_objButtonClaimAds, isForAd);
    SetActive(_objButtonClaimCoin, !isForAd);
    if (!isForAd) _txtCoin->SetText(Format("{}", _characterData->Coin));
}

void UIBuyCharacter::ButtonBuy() {
    Ads::ShowRewarded(*this, AdPlacement::buy_item_shop, _idItem, [this] { Deliver(); });
}

void UIBuyCharacter::ButtonTakeItemCoin() {
    if (!_characterData) return;
    // A balance equal to the price is enough. With 499 coins for a price of 500 the coin offer
    // opens, nothing is taken, and this popup is not closed.
    if (GameManager::CurrentCoin() < _characterData->Coin) {
        GuiManager::Instance().ButtonShowBuyCoin();
        return;
    }
    AppServicesUtil::LogEventBuyItemCoinMap(_characterData->ID);
    GameManager::SetCurrentCoin(GameManager::CurrentCoin() - _characterData->Coin);
    Deliver();
}

// The callback runs before Close, so the character is handed over by the time the board comes
// back.
void UIBuyCharacter::Deliver() {
    if (_callBack) _callBack();
    Close();
}

// Closes without running the callback, so nothing is delivered.
void UIBuyCharacter::ButtonLater() {
    Ads::ShowInterstitial(*this, AdPlacement::later_take_item_popup_button, [this] { Close(); });
}

void UIBuyCharacter::Close() {
    Object().SetActive(false);
    GuiManager::Instance().ShowBoardIngame();
}

}  // namespace hop
