#pragma once

#include <string>
#include <vector>

#include "engine/Core.h"
#include "game/data/PetCatalog.h"

namespace hop {

class Text;

/// An egg shop that stands in a level: its kind of egg, the ads watched towards one, and the draw.
class EggShop : public Component {
public:
    static void Describe(Schema<EggShop>& schema);

    void Init(const GachaData& gachaData);

    int ID() const { return _id; }
    const Asset<Picture>& EggSprite() const { return _gachaData.Icon; }
    const Asset<Texture>& EggTexture() const { return _gachaData.TextureAvatar; }
    int AdsRequire() const { return _gachaData.AdsCost; }
    int GoldRequire() const { return _gachaData.CoinCost; }
    const std::vector<EggShopItem>& ArrEggShopItem() const { return _gachaData.PetList; }

    /// Saved by ID, so shops with the same one count together.
    int AmountAdsView() const;
    void SetAmountAdsView(int amount) const;

    /// The pet catalog knows at least one of its pets.
    bool CanHatch() const;
    /// Draws a pet by weight; null when the egg lists none.
    const EggShopItem* Gacha() const;

private:
    std::string AdsKey() const;

    int _id = 0;
    Ref<Text> _txtCoinRequire;
    GachaData _gachaData;
};

/// Gives each egg shop the kind of egg that has the same place in a catalog.
class EggGachaController : public Component {
public:
    static void Describe(Schema<EggGachaController>& schema);

private:
    void OnStart() override;

    Asset<GachaDataAsset> _gachaDataAsset;
    std::vector<Ref<EggShop>> _arrEggShop;
};

}  // namespace hop
