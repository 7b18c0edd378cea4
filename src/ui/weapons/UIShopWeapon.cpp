/*
 * Lists the weapon groups as cards and keeps track of the selected one. Refresh rebuilds the cards
 * and selects the one whose group ID equals the stored weapon id; Select records a card, redraws
 * the highlights and updates the board. UnlockItem changes the unlock state and then calls
 * Refresh, so the cards are drawn from the new values.
 */
#include "ui/weapons/UIShopWeapon.h"

#include "engine/render/Picture.h"
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "ui/weapons/UIButtonItem.h"
#include "ui/weapons/UIInfoWeapon.h"

namespace hop {

void UIShopWeapon::Describe(Schema<UIShopWeapon>& schema) {
    schema.Field("_poolerItem", &UIShopWeapon::_poolerItem).Required();
    schema.Field("SpriteSelect", &UIShopWeapon::SpriteSelect);
    schema.Field("SpriteLock", &UIShopWeapon::SpriteLock);
    schema.Field("SpriteUse", &UIShopWeapon::SpriteUse);
    schema.Field("SpriteUnlock", &UIShopWeapon::SpriteUnlock);
    schema.Field("_infoWeapon", &UIShopWeapon::_infoWeapon);
}

void UIShopWeapon::Refresh() {
    const int used = Store::GetInt(KeyPref::KEY_WEAPON_ID_USE);
    _btnLockNearest = nullptr;
    int index = 0;
    for (const Inventories& group : DataManager::Instance().ListInventories()) {
        // A card needs a level to show.
        if (!group.ShownLevel()) continue;
        UIButtonItem& card = _poolerItem.Spawn(index++);
        card.Init(*this, group);
        if (group.ID == used) Select(&card);
        // Each open group overwrites the last, so the final open one in list order remains: with
        // groups open, open, closed it is the second card.
        if (group.IsActiveShop()) _btnLockNearest = &card;
    }
}

void UIShopWeapon::RedrawCards() {
    for (UIButtonItem* card : _poolerItem.Pools) {
        // Compares against _btnItemSelect, so Select has to set that before calling here.
        if (card) card->ActiveSelect(card == _btnItemSelect.Get());
    }
}

void UIShopWeapon::Select(UIButtonItem* card) {
    if (!card) return;
    _btnItemSelect = card;
    RedrawCards();
    if (_infoWeapon) _infoWeapon->UpdateBoardInfo(*this, *card);
}

void UIShopWeapon::UnlockItem(UIButtonItem* card) {
    const Inventories* group = card ? card->InventoryDataAsset() : nullptr;
    if (!group) return;
    group->ShownLevel()->SetIsUnlock(true);
    // A negative NextIDActive means that no group is opened next; 0 is a usable id.
    if (group->NextIDActive >= 0) {
        if (const Inventories* next = DataManager::Instance().GetInventoryByID(group->NextIDActive))
            next->SetIsActiveShop(true);
    }
    Refresh();
}

UIButtonItem* UIShopWeapon::GetBtnItemNearest() const {
    return _btnLockNearest;
}

}  // namespace hop
