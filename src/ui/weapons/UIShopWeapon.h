#pragma once

#include "engine/Core.h"
#include "toolkit/pools/PoolerObject.h"

namespace hop {

class Picture;
class UIButtonItem;
class UIInfoWeapon;

/// The weapon shop's list: a card for each group of the catalog. Buying one group opens the next.
class UIShopWeapon : public Component {
public:
    static void Describe(Schema<UIShopWeapon>& schema);

    /// Rebuilds the cards, and selects that of the weapon that is worn.
    void Refresh();
    /// Redraws the cards' backgrounds, and keeps the selection.
    void RedrawCards();
    void Select(UIButtonItem* card);
    /// Gives the player the card's weapon, and opens the group after it.
    void UnlockItem(UIButtonItem* card);
    /// The card of the newest group that is open, or null.
    UIButtonItem* GetBtnItemNearest() const;

    // The cards' backgrounds.
    Asset<Picture> SpriteSelect;
    Asset<Picture> SpriteLock;  ///< Not owned.
    Asset<Picture> SpriteUse;
    Asset<Picture> SpriteUnlock;

private:
    void OnEnable() override { Refresh(); }

    PoolerObject<UIButtonItem> _poolerItem;
    Ref<UIInfoWeapon> _infoWeapon;
    Ref<UIButtonItem> _btnItemSelect;
    Ref<UIButtonItem> _btnLockNearest;
};

}  // namespace hop
