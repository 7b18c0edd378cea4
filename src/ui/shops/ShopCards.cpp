/*
 * Draws the character cards and handles their buttons. UIShop gives a card its character, then
 * calls RefreshItem with the worn id; that redraw picks the background and stores in _actionClick
 * what a click on the card will do. Buying, equipping and taking off all end in Wear, which
 * changes the skin and asks the shop to redraw its cards, so the stored click actions follow the
 * new state.
 */
#include "ui/shops/ShopCards.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/GameManager.h"
#include "game/Pref.h"
#include "game/data/CharacterCatalog.h"
#include "services/Ads.h"
#include "services/AppServicesUtil.h"
#include "toolkit/EventShowNotification.h"
#include "toolkit/Switching.h"
#include "ui/shops/UIShop.h"

namespace hop {
namespace {

constexpr int kDefaultCharacter = 0;
constexpr Color kUntinted{1, 1, 1, 1};
constexpr Color kSilhouette{0, 0, 0, 1};

}  // namespace

void CharacterCard::Describe(Schema<CharacterCard>& schema) {
    schema.Field("_imgBackground", &CharacterCard::_imgBackground).Required();
    schema.Field("_imgAvatar", &CharacterCard::_imgAvatar).Required();
    schema.Operation("ButtonClick", &CharacterCard::ButtonClick);
    schema.Operation("ButtonEquip", &CharacterCard::ButtonEquip);
    schema.Operation("ButtonUnEquip", &CharacterCard::ButtonUnEquip);
}

void CharacterCard::Initialization(const Asset<CharacterDataAsset>& characterData, UIShop* uiShop) {
    Character() = characterData;
    Shop() = uiShop;
    if (!characterData) return;
    if (characterData->Avatar) _imgAvatar->SetSprite(characterData->Avatar);
}

void CharacterCard::ButtonClick() {
    // A copy, since the click redraws the card and so replaces it.
    if (const Action click = _actionClick) click();
}

void CharacterCard::ButtonEquip() {
    if (const Asset<CharacterDataAsset>& character = Character()) Wear(character->ID);
}

void CharacterCard::ButtonUnEquip() {
    Wear(kDefaultCharacter);
}

void CharacterCard::Wear(int id) {
    if (GameManager* game = GameManager::Instance()) game->ChangeSkin(id);
    // The whole shop is redrawn, because the card that was worn before must change as well. A card
    // without a shop can redraw only itself.
    if (UIShop* shop = Shop()) {
        shop->RefreshItem(id);
    } else {
        RefreshItem(id);
    }
}

void CharacterCard::DrawOwned(bool isWorn) {
    SetBackground(isWorn ? &UIShop::SpriteUse : &UIShop::SpriteNormal);
    // isWorn is captured by value, so the click acts on the state last drawn; a change of skin
    // needs a redraw before the next click is right.
    _actionClick = [this, isWorn] { isWorn ? ButtonUnEquip() : ButtonEquip(); };
}

// Takes a pointer to member so that the sprite is read only once a shop is known to exist; without
// one the background stays as it is.
void CharacterCard::SetBackground(Asset<Picture> UIShop::*sprite) {
    if (const UIShop* shop = Shop()) _imgBackground->SetSprite(shop->*sprite);
}

void UIItemShop::Describe(Schema<UIItemShop>& schema) {
    schema.Extends<CharacterCard>();
    schema.Field("_objBtnClaim", &UIItemShop::_objBtnClaim);
    schema.Field("_objBtnClaimCoin", &UIItemShop::_objBtnClaimCoin);
    schema.Field("_objBtnEquip", &UIItemShop::_objBtnEquip);
    schema.Field("_objBtnUnEquip", &UIItemShop::_objBtnUnEquip);
    schema.Field("_txtCoin", &UIItemShop::_txtCoin).Required();
    schema.Operation("ButtonClaimItem", &UIItemShop::ButtonClaimItem);
    schema.Operation("ButtonClaimItemCoin", &UIItemShop::ButtonClaimItemCoin);
}

bool UIItemShop::IsActive() const {
    return _characterData && Store::GetBool(KeyOf(PSConst::BUY_ITEM, _characterData->ID));
}

void UIItemShop::SetIsActive(bool isActive) {
    if (_characterData) _characterData->SetIsActive(isActive);
}

void UIItemShop::RefreshItem(int idEquip) {
    if (!_characterData) return;
    const bool isOwned = IsActive();
    const bool isWorn = idEquip == _characterData->ID;
    const bool isForAd = _characterData->BuyType == BuyType::Ads;
    // Exactly one of the four conditions holds. An unowned character with BuyType::Ads gets the
    // claim button, any other unowned one the coin button, and an owned one gets equip or unequip
    // by whether it is worn.
    SetActive(_objBtnClaim, !isOwned && isForAd);
    SetActive(_objBtnClaimCoin, !isOwned && !isForAd);
    SetActive(_objBtnEquip, isOwned && !isWorn);
    SetActive(_objBtnUnEquip, isOwned && isWorn);
    if (isOwned) return DrawOwned(isWorn);

    if (!isForAd) _txtCoin->SetText(Format("{}", _characterData->Coin));
    SetBackground(&UIShop::SpriteNormal);
    _actionClick = [this, isForAd] { isForAd ? ButtonClaimItem() : ButtonClaimItemCoin(); };
}

void UIItemShop::ButtonClaimItem() {
    if (!_characterData) return;
    // Claim goes along as the callback, so the press itself unlocks nothing.
    Ads::ShowRewarded(*this, AdPlacement::buy_item_shop_popup, _characterData->ID, [this] { Claim(); });
}

void UIItemShop::ButtonClaimItemCoin() {
    if (!_characterData) return;
    // A balance equal to the price is enough: 500 coins buy a character that costs 500 and leave
    // 0.
    if (GameManager::CurrentCoin() < _characterData->Coin) {
        EventShowNotification::Trigger("Not enough coins to buy item!");
        return;
    }
    AppServicesUtil::LogEventBuyItemCoin(_characterData->ID);
    GameManager::SetCurrentCoin(GameManager::CurrentCoin() - _characterData->Coin);
    Claim();
}

void UIItemShop::Claim() {
    // Ownership is recorded before wearing, as the redraw that Wear starts asks again whether the
    // character is owned.
    SetIsActive(true);
    ButtonEquip();
}

void UIItemShopCharacter::Describe(Schema<UIItemShopCharacter>& schema) {
    schema.Extends<CharacterCard>();
    schema.Field("_objNotReceived", &UIItemShopCharacter::_objNotReceived);
}

void UIItemShopCharacter::RefreshItem(int idEquip) {
    if (!_characterDataAsset) return;
    const bool isOwned = _characterDataAsset->IsActive();
    _imgAvatar->SetColor(isOwned ? kUntinted : kSilhouette);
    SetActive(_objNotReceived, !isOwned);
    if (isOwned) return DrawOwned(idEquip == _characterDataAsset->ID);

    SetBackground(&UIShop::SpriteHidden);
    // With no action stored, ButtonClick does nothing for a character that has not been received.
    _actionClick = nullptr;
}

void UIItemStore::Describe(Schema<UIItemStore>& schema) {
    schema.Field("_txtName", &UIItemStore::_txtName);
    schema.Field("_imgIcon", &UIItemStore::_imgIcon);
    schema.Field("_objIconAds", &UIItemStore::_objIconAds);
}

}  // namespace hop
