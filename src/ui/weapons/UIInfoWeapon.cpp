/*
 * Fills the weapon board and carries out its buttons. UIShopWeapon hands over the selected card
 * through UpdateBoardInfo; RefreshInfo then reads the card's group, caches its shown and next
 * levels, and picks the buttons from the weapon's state. Buying and upgrading give the weapon to
 * the player first and then have the shop rebuild its cards, which can select a card and so come
 * back into RefreshInfo. These actions therefore set the button state last.
 */
#include "ui/weapons/UIInfoWeapon.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/GameManager.h"
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "player/PlayerController.h"
#include "player/weapons/PlayerWeapon.h"
#include "services/Ads.h"
#include "services/AppServicesUtil.h"
#include "toolkit/Common.h"
#include "toolkit/EventShowNotification.h"
#include "toolkit/Switching.h"
#include "ui/weapons/UIButtonItem.h"
#include "ui/weapons/UIShopWeapon.h"
#include "ui/weapons/WeaponPanels.h"

namespace hop {
namespace {

using State = UIInfoWeapon::ButtonInfoType;

// Unlocked weapons are either in use or ready to equip, whatever their BuyType; the way of buying
// matters only while the weapon is locked.
State StateOf(const InventoryDataAsset& weapon) {
    if (weapon.IsUnlock())
        return weapon.ID == Store::GetInt(KeyPref::KEY_WEAPON_ID_USE) ? State::UnEquip : State::Equip;
    if (weapon.BuyType == BuyType::All) return State::All;
    return weapon.BuyType == BuyType::Ads ? State::BuyAds : State::BuyCoin;
}

}  // namespace

void UIInfoWeapon::Describe(Schema<UIInfoWeapon>& schema) {
    schema.Field("_imgIcon", &UIInfoWeapon::_imgIcon).Required();
    schema.Field("_txtDescription", &UIInfoWeapon::_txtDescription).Required();
    schema.Field("_txtCoin", &UIInfoWeapon::_txtCoin).Required();
    schema.Field("_txtAdsRequire", &UIInfoWeapon::_txtAdsRequire).Required();
    schema.Field("_objUpgrade", &UIInfoWeapon::_objUpgrade);
    schema.Field("_txtProgressUpgrade", &UIInfoWeapon::_txtProgressUpgrade);
    schema.Field("_objEquip", &UIInfoWeapon::_objEquip);
    schema.Field("_objUnEquip", &UIInfoWeapon::_objUnEquip);
    schema.Field("_objBuyCoin", &UIInfoWeapon::_objBuyCoin);
    schema.Field("_objBuyAds", &UIInfoWeapon::_objBuyAds);
    schema.Field("_stat", &UIInfoWeapon::_stat).Required();
    schema.Operation("ButtonEquipWeapon", &UIInfoWeapon::ButtonEquipWeapon);
    schema.Operation("ButtonUnEquipWeapon", &UIInfoWeapon::ButtonUnEquipWeapon);
    schema.Operation("ButtonBuyWeaponCoin", &UIInfoWeapon::ButtonBuyWeaponCoin);
    schema.Operation("ButtonBuyWeaponAds", &UIInfoWeapon::ButtonBuyWeaponAds);
    schema.Operation("ButtonUpgrade", &UIInfoWeapon::ButtonUpgrade);
}

void UIInfoWeapon::OnStart() {
    const GameManager* game = GameManager::Instance();
    // Without a game or a player _playerWeapon stays null, and IsReady then keeps the actions from
    // running.
    if (game && game->Player()) _playerWeapon = game->Player()->Get<PlayerWeapon>();
}

const Inventories* UIInfoWeapon::SelectedGroup() const {
    return _btnItemSelect ? _btnItemSelect->InventoryDataAsset() : nullptr;
}

bool UIInfoWeapon::IsReady() const {
    return SelectedGroup() && _inventory && _shopWeapon && _playerWeapon && GameManager::Instance();
}

void UIInfoWeapon::UpdateBoardInfo(UIShopWeapon& shop, UIButtonItem& card) {
    // The first shop to call is kept; later calls change only the card.
    if (!_shopWeapon) _shopWeapon = &shop;
    _btnItemSelect = &card;
    RefreshInfo();
}

void UIInfoWeapon::RefreshInfo() {
    const Inventories* group = SelectedGroup();
    if (!group) return;
    _inventory = group->ShownLevel();
    _inventoryNextLevel = group->InventoryNextLevel();

    _stat->Init(_inventory->WeaponData);
    _imgIcon->SetSprite(_inventory->Icon);
    _txtDescription->SetText(_inventory->Description);
    _txtCoin->SetText(Common::FormatShorten(_inventory->Coin));
    _txtAdsRequire->SetText(Format("{}/{}", _inventory->AdsAmountUnlock(), _inventory->AdsAmount));
    UpdateInfoBoardStateButton(StateOf(*_inventory));
    SetActive(_objUpgrade, false);
}

void UIInfoWeapon::UpdateInfoBoardStateButton(ButtonInfoType type) {
    SetActive(_objEquip, type == State::Equip);
    SetActive(_objUnEquip, type == State::UnEquip);
    // State::All turns on both buy buttons, so the player can choose coins or ads.
    SetActive(_objBuyCoin, type == State::BuyCoin || type == State::All);
    SetActive(_objBuyAds, type == State::BuyAds || type == State::All);
}

void UIInfoWeapon::ButtonEquipWeapon() {
    if (IsReady()) Wear(_inventory, State::UnEquip);
}

void UIInfoWeapon::ButtonUnEquipWeapon() {
    // Taking a weapon off puts the default one on. The board goes on showing the selected weapon,
    // so its button turns back to equip.
    if (IsReady()) Wear(DataManager::Instance().GetInventoryDefault(), State::Equip);
}

void UIInfoWeapon::Wear(const Asset<InventoryDataAsset>& weapon, ButtonInfoType state) {
    _playerWeapon->InitWeapon(weapon);
    _shopWeapon->RedrawCards();
    UpdateInfoBoardStateButton(state);
}

void UIInfoWeapon::ButtonBuyWeaponCoin() {
    if (!IsReady()) return;
    const int balance = GameManager::CurrentCoin();
    // A price equal to the balance passes: with 300 coins, a weapon at 250 leaves 50 and one at
    // 300 leaves 0.
    if (balance < _inventory->Coin) {
        EventShowNotification::Trigger(
            Format("Not enough coin to buy weapon: {} Current: {}", _inventory->Coin, balance));
        return;
    }
    AppServicesUtil::LogEventBuyWeapon(AnalyticsEventMKTEnum::buy_weapon, AnalyticsParamMKTEnum::buy_weapon_coin,
                                       _inventory->ID, GameManager::Instance()->_currentCheckPointIndex());
    GameManager::SetCurrentCoin(balance - _inventory->Coin);
    CompletePurchase();
}

void UIInfoWeapon::ButtonBuyWeaponAds() {
    if (!IsReady()) return;
    Ads::ShowRewarded(*this, AdPlacement::buy_weapon_shop_popup, SelectedGroup()->ID, [this] { CountAd(); });
}

void UIInfoWeapon::CountAd() {
    // Checked again because this runs from the ad's callback, not within the press.
    if (!IsReady()) return;
    // SaturatingAdd stops at the top of the range instead of overflowing. With AdsAmount 3 and 2
    // ads counted, this stores 3, the board shows 3/3 and the purchase follows; from 1 it stores 2
    // and waits for another ad.
    _inventory->SetAdsAmountUnlock(SaturatingAdd(_inventory->AdsAmountUnlock(), 1));
    RefreshInfo();
    if (_inventory->AdsAmountUnlock() >= _inventory->AdsAmount) CompletePurchase();
}

void UIInfoWeapon::CompletePurchase() {
    // _inventory is used before UnlockItem, whose rebuild can run RefreshInfo and assign it anew.
    _playerWeapon->InitWeapon(_inventory);
    _shopWeapon->UnlockItem(_btnItemSelect);
    UpdateInfoBoardStateButton(State::UnEquip);
}

void UIInfoWeapon::ButtonUpgrade() {
    if (!IsReady() || !_inventoryNextLevel) return;
    const Inventories& group = *SelectedGroup();
    if (group.ProgressUpgrade() < _inventoryNextLevel->ExpRequireUpgrade) return;

    // Progress starts again from 0 and a surplus is dropped: 120 points against a requirement of
    // 100 leave 0, not 20.
    group.SetProgressUpgrade(0);
    group.SetLevel(group.Level() + 1);
    // Must precede Refresh, which can replace _inventoryNextLevel with the level after this one.
    _playerWeapon->InitWeapon(_inventoryNextLevel);
    _shopWeapon->Refresh();
    UpdateInfoBoardStateButton(State::UnEquip);
}

}  // namespace hop
