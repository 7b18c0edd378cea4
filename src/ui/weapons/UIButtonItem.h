#pragma once

#include "engine/Core.h"

namespace hop {

class Image;
class Text;
class UIShopWeapon;
struct Inventories;
struct InventoryDataAsset;

/// The card of one weapon group.
class UIButtonItem : public Component {
public:
    static void Describe(Schema<UIButtonItem>& schema);

    /// The group must have a level.
    void Init(UIShopWeapon& shop, const Inventories& group);
    /// Its group; null before `Init`.
    const Inventories* InventoryDataAsset() const { return _inventoryAsset; }

    void ActiveSelect(bool isActive);
    /// Shows the mark of an ad, or else that of a price in coins.
    void ShowBuyIconAds(bool isAds);
    /// Locks the card while its group is not open.
    void ActiveItem();
    void ButtonSelect();

private:
    Ref<Image> _imgBackground;
    Ref<Image> _imgIcon;
    Ref<SceneObject> _iconAds;
    Ref<SceneObject> _iconCoin;
    Ref<Text> _txtCoin;
    Ref<SceneObject> _objLock;
    Ref<Text> _txtDamage;

    Ref<UIShopWeapon> _shopWeapon;
    const Inventories* _inventoryAsset = nullptr;
    Asset<hop::InventoryDataAsset> _currentInventory;
};

}  // namespace hop
