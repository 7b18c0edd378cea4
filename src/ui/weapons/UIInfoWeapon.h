#pragma once

#include "engine/Core.h"

namespace hop {

class Image;
class PlayerWeapon;
class Text;
class UIButtonItem;
class UIShopWeapon;
class UIStat;
struct Inventories;
struct InventoryDataAsset;

/// The weapon shop's board: it describes the selected weapon, and offers the buttons that fit its state.
class UIInfoWeapon : public Component {
public:
    enum class ButtonInfoType { Equip, UnEquip, BuyCoin, BuyAds, All };

    static void Describe(Schema<UIInfoWeapon>& schema);

    void UpdateBoardInfo(UIShopWeapon& shop, UIButtonItem& card);
    void RefreshInfo();
    void UpdateInfoBoardStateButton(ButtonInfoType type);

    void ButtonEquipWeapon();
    void ButtonUnEquipWeapon();
    void ButtonBuyWeaponCoin();
    /// Counts one watched ad; the last of them buys the weapon.
    void ButtonBuyWeaponAds();
    void ButtonUpgrade();

private:
    void OnStart() override;

    /// Null without a selected card.
    const Inventories* SelectedGroup() const;
    /// There is a weapon on the board, and a player to hand it to.
    bool IsReady() const;
    void Wear(const Asset<InventoryDataAsset>& weapon, ButtonInfoType state);
    void CountAd();
    void CompletePurchase();

    Ref<Image> _imgIcon;
    Ref<Text> _txtDescription;
    Ref<Text> _txtCoin;
    Ref<Text> _txtAdsRequire;
    Ref<SceneObject> _objUpgrade;  ///< Always hidden: weapons are not upgraded from the board.
    Ref<Text> _txtProgressUpgrade;
    Ref<SceneObject> _objEquip;
    Ref<SceneObject> _objUnEquip;
    Ref<SceneObject> _objBuyCoin;
    Ref<SceneObject> _objBuyAds;
    Ref<UIStat> _stat;

    Ref<PlayerWeapon> _playerWeapon;
    Ref<UIShopWeapon> _shopWeapon;
    Ref<UIButtonItem> _btnItemSelect;
    Asset<InventoryDataAsset> _inventory;
    Asset<InventoryDataAsset> _inventoryNextLevel;
};

}  // namespace hop
