/*
 * Shows the content's coin amount whenever the popup is enabled, and adds it to the player's coins
 * in the callback of a rewarded ad, which also closes the popup.
 */
#include "ui/offers/UIBuyCoin.h"

#include "engine/canvas/Text.h"
#include "game/GameManager.h"
#include "services/Ads.h"

namespace hop {

void UIBuyCoin::Describe(Schema<UIBuyCoin>& schema) {
    schema.Field("_coinBuy", &UIBuyCoin::_coinBuy).Within(0);
    schema.Field("_txtCoinBuy", &UIBuyCoin::_txtCoinBuy).Required();
    schema.Operation("ButtonBuyCoinAds", &UIBuyCoin::ButtonBuyCoinAds);
}

void UIBuyCoin::OnEnable() {
    _txtCoinBuy->SetText(Format("+{}", _coinBuy));
}

void UIBuyCoin::ButtonBuyCoinAds() {
    Ads::ShowRewarded(*this, AdPlacement::buy_coin_popup, [this] {
        // The sum saturates, so a balance near the type's limit stays there instead of
        // overflowing.
        GameManager::SetCurrentCoin(SaturatingAdd(GameManager::CurrentCoin(), _coinBuy));
        Object().SetActive(false);
    });
}

}  // namespace hop
