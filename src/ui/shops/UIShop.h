#pragma once

#include <vector>

#include "engine/Core.h"
#include "toolkit/pools/PoolerObject.h"

namespace hop {

class Picture;
class UIItem;

/// A page of character cards. Its pool's template decides whether they sell, or show what levels have won.
class UIShop : public Component {
public:
    static void Describe(Schema<UIShop>& schema);

    /// Redraws every card for the character that is worn.
    void RefreshItem(int idEquip);

    // The cards' backgrounds.
    Asset<Picture> SpriteUse;
    Asset<Picture> SpriteNormal;
    Asset<Picture> SpriteHidden;

    int CountMystery = 0;  ///< Placeholder cards after the real ones.

private:
    void OnEnable() override;
    void OnStart() override;

    PoolerObject<UIItem> _poolerItem;
    std::vector<int> _listIDShop;
    Template<> _mysteryTemplate;
    std::vector<Ref<UIItem>> _listShop;
};

}  // namespace hop
