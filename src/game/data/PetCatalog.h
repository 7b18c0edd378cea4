#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Core.h"

namespace hop {

class Picture;
class RecycleObject;
struct Texture;

/// What a pet adds to its owner.
struct PetDataAsset {
    static void Describe(Schema<PetDataAsset>& schema);

    float Damage = 0;
    float ExpBonus = 0;
    float HealthBonus = 0;
    float GoldBonus = 0;
};

/// A kind of pet.
struct PetAsset {
    static void Describe(Schema<PetAsset>& schema);

    int ID = 0;
    Template<RecycleObject> PetTemplate;
    Asset<hop::PetDataAsset> PetDataAsset;
    Asset<Picture> Avatar;
};

/// The pet catalog.
struct PetListAsset {
    static void Describe(Schema<PetListAsset>& schema);

    void Init();
    /// Empty for an unknown ID.
    Asset<PetAsset> GetPetAssetbyID(int iD) const;

    std::vector<Asset<PetAsset>> PetAssets;
    std::map<int, Asset<PetAsset>> PetDictionary;
};

/// A pet that an egg can hatch.
struct EggShopItem {
    static void Describe(Schema<EggShopItem>& schema);

    int ID = 0;
    float RateDrop = 0;  ///< Its weight in the draw, shown to the player as a percentage.
};

/// A kind of egg.
struct GachaData {
    static void Describe(Schema<GachaData>& schema);

    GachaData() = default;
    GachaData(std::string name, Asset<Picture> icon, int coinCost, int adsCost, std::vector<EggShopItem> petList);

    std::string Name;
    Asset<Picture> Icon;
    Asset<Texture> TextureAvatar;  ///< The shell of the egg that the player cracks.
    int CoinCost = 0;
    int AdsCost = 0;  ///< Rewarded ads needed.
    std::vector<EggShopItem> PetList;
};

/// The egg catalog.
struct GachaDataAsset {
    static void Describe(Schema<GachaDataAsset>& schema);

    std::vector<GachaData> GachaList;
};

}  // namespace hop
