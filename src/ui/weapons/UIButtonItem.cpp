/*
 * Draws one card of the weapon shop and passes presses on to it. Init binds the card to a group
 * and sets its picture, price, damage and marks from the group's shown level; afterwards the shop
 * calls ActiveSelect to move the highlight between cards. A card whose group is not open ignores
 * presses.
 */
#include "ui/weapons/UIButtonItem.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/Pref.h"
#include "game/data/WeaponCatalog.h"
#include "toolkit/Common.h"
#include "toolkit/Switching.h"
#include "ui/weapons/UIShopWeapon.h"

namespace hop {
namespace {

const Asset<Picture>& UnselectedBackground(const UIShopWeapon& shop, const InventoryDataAsset& level) {
    // The weapon in use is tested first, so its background wins over the unlocked one.
    if (level.ID == Store::GetInt(KeyPref::KEY_WEAPON_ID_USE)) return shop.SpriteUse;
    return level.IsUnlock() ? shop.SpriteUnlock : shop.SpriteLock;
}

}  // namespace

void UIButtonItem::Describe(Schema<UIButtonItem>& schema) {
    schema.Field("_imgBackground", &UIButtonItem::_imgBackground).Required();
    schema.Field("_imgIcon", &UIButtonItem::_imgIcon).Required();
    schema.Field("_iconAds", &UIButtonItem::_iconAds);
    schema.Field("_iconCoin", &UIButtonItem::_iconCoin);
    schema.Field("_txtCoin", &UIButtonItem::_txtCoin).Required();
    schema.Field("_objLock", &UIButtonItem::_objLock);
    schema.Field("_txtDamage", &UIButtonItem::_txtDamage);
    schema.Operation("ButtonSelect", &UIButtonItem::ButtonSelect);
}

void UIButtonItem::Init(UIShopWeapon& shop, const Inventories& group) {
    _shopWeapon = &shop;
    _inventoryAsset = &group;
    _currentInventory = group.ShownLevel();
    // Comes after the level is stored, because the unselected background is chosen from that
    // level.
    ActiveSelect(false);

    // The hop:: is needed: inside this class the plain name means the member function
    // InventoryDataAsset.
    const hop::InventoryDataAsset& level = *_currentInventory;
    _imgIcon->SetSprite(level.Icon);
    _txtCoin->SetText(Format("{}", level.Coin));
    if (_txtDamage && level.WeaponData) _txtDamage->SetText(Common::FormatShorten(level.WeaponData->Damage));

    // A level with BuyType::All carries neither mark, like one already unlocked.
    if (level.IsUnlock() || level.BuyType == BuyType::All) {
        SetActive(_iconAds, false);
        SetActive(_iconCoin, false);
    } else {
        ShowBuyIconAds(level.BuyType == BuyType::Ads);
    }
    ActiveItem();
}

void UIButtonItem::ActiveSelect(bool isActive) {
    if (!_shopWeapon) return;
    _imgBackground->SetSprite(isActive ? _shopWeapon->SpriteSelect
                                       : UnselectedBackground(*_shopWeapon, *_currentInventory));
}

void UIButtonItem::ShowBuyIconAds(bool isAds) {
    SetActive(_iconAds, isAds);
    SetActive(_iconCoin, !isAds);
}

void UIButtonItem::ActiveItem() {
    if (_inventoryAsset) SetActive(_objLock, !_inventoryAsset->IsActiveShop());
}

void UIButtonItem::ButtonSelect() {
    // Init sets the shop and the group together, so a shop here means the group pointer is set as
    // well.
    if (_shopWeapon && _inventoryAsset->IsActiveShop()) _shopWeapon->Select(this);
}

}  // namespace hop
