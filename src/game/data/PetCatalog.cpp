/*
 * Describes pets, their bonuses and the eggs that hatch them, and finds a pet by its ID.
 * PetListAsset holds the authored list and a dictionary built from it by Init, which has to run
 * before a lookup can succeed. Eggs refer to their pets by ID and not by handle.
 */
#include "game/data/PetCatalog.h"

#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "game/data/Lookup.h"
#include "toolkit/pools/RecycleObject.h"

namespace hop {

void PetDataAsset::Describe(Schema<PetDataAsset>& schema) {
    schema.Field("Damage", &PetDataAsset::Damage).Within(0);
    schema.Field("ExpBonus", &PetDataAsset::ExpBonus).Within(0);
    schema.Field("HealthBonus", &PetDataAsset::HealthBonus).Within(0);
    schema.Field("GoldBonus", &PetDataAsset::GoldBonus).Within(0);
}

void PetAsset::Describe(Schema<PetAsset>& schema) {
    schema.Field("ID", &PetAsset::ID);
    schema.Field("PetTemplate", &PetAsset::PetTemplate);
    schema.Field("PetDataAsset", &PetAsset::PetDataAsset).Required();
    schema.Field("Avatar", &PetAsset::Avatar);
}

void PetListAsset::Describe(Schema<PetListAsset>& schema) {
    schema.Field("PetAssets", &PetListAsset::PetAssets);
}

void PetListAsset::Init() {
    // IndexByID never replaces an entry, so without this a second Init would keep old pets in
    // place of changed ones.
    PetDictionary.clear();
    IndexByID(PetAssets, PetDictionary);
}

Asset<PetAsset> PetListAsset::GetPetAssetbyID(int iD) const {
    return Lookup(PetDictionary, iD);
}

void EggShopItem::Describe(Schema<EggShopItem>& schema) {
    schema.Field("ID", &EggShopItem::ID);
    // The limit applies to each pet alone; nothing here makes the weights of one egg add up to
    // 100.
    schema.Field("RateDrop", &EggShopItem::RateDrop).Within(0, 100);
}

void GachaData::Describe(Schema<GachaData>& schema) {
    schema.Field("Name", &GachaData::Name);
    schema.Field("Icon", &GachaData::Icon);
    schema.Field("TextureAvatar", &GachaData::TextureAvatar);
    schema.Field("CoinCost", &GachaData::CoinCost).Within(0);
    schema.Field("AdsCost", &GachaData::AdsCost).Within(0);
    schema.Field("PetList", &GachaData::PetList);
}

// Takes the text, icon and list by value and moves them in. TextureAvatar is not among the
// arguments and stays empty until it is set separately.
GachaData::GachaData(std::string name, Asset<Picture> icon, int coinCost, int adsCost, std::vector<EggShopItem> petList)
    : Name(std::move(name)), Icon(std::move(icon)), CoinCost(coinCost), AdsCost(adsCost), PetList(std::move(petList)) {}

void GachaDataAsset::Describe(Schema<GachaDataAsset>& schema) {
    schema.Field("GachaList", &GachaDataAsset::GachaList);
}

}  // namespace hop
