#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/Core.h"
#include "game/data/CharacterCatalog.h"
#include "game/data/PetCatalog.h"
#include "game/data/PetList.h"
#include "game/data/WeaponCatalog.h"
#include "toolkit/Singleton.h"

namespace hop {

enum class CoinType;

/// The run's registry: the three catalogs, the pets that the player owns, and the pool of coin pickups.
/// One that had to be made because no scene holds it has empty catalogs.
class DataManager : public Singleton<DataManager> {
public:
    static void Describe(Schema<DataManager>& schema);

    // The catalogs.

    Template<RecycleObject> GetCharacter(int id) const { return _characterListAsset->GetCharacter(id); }
    Asset<CharacterDataAsset> GetCharacterData(int id) const { return _characterListAsset->GetCharacterData(id); }
    Asset<Picture> GetCharacterSprite(int id) const { return _characterListAsset->GetCharacterSprite(id); }

    const std::vector<Inventories>& ListInventories() const { return _inventoriesAsset->ListInventories(); }
    Asset<InventoryDataAsset> GetInventoryDefault() const { return GetInventoryDataAsset(0); }
    Asset<InventoryDataAsset> GetInventoryDataAsset(int id) const {
        return _inventoriesAsset->GetInventoryDataAsset(id);
    }
    const Inventories* GetInventoryAsset(int id) const { return _inventoriesAsset->GetInventoryAsset(id); }
    const Inventories* GetInventoryByID(int nextIDActive) const { return GetInventoryAsset(nextIDActive); }

    const PetListAsset& GetPetListAsset() const { return *_petListAsset; }
    Asset<PetAsset> GetPetAsset(int id) const { return _petListAsset->GetPetAssetbyID(id); }

    // The player's pets. Every change is saved at once.

    /// Null until the first pet is owned.
    const PetList* OwnedPets() const { return _petList ? &*_petList : nullptr; }
    /// Adds it to the collection and equips it.
    void AddPet(const DataPetType& dataPetType);
    /// Equips it, in place of the weakest when every slot is taken.
    void UsePet(const OwnedPet& dataPetType);
    void UnEquipPet(const OwnedPet& dataPetType);
    void UnEquipAllPet();
    /// Equips the strongest.
    void SortBestPet();
    void RemovePet(const OwnedPet& dataPetType);

    // Coins. Each of the first three is null when content gives no template for the type.

    SceneObject* Spawn(CoinType coinType, SceneObject* placeSpawn);
    /// An idle coin, still switched off, or else a new one.
    SceneObject* SpawnRecycle(CoinType coinType, SceneObject* placeSpawn);
    SceneObject* GetCoinRecycle(CoinType coinType, SceneObject* parent) { return SpawnRecycle(coinType, parent); }
    /// Throws a burst of coins out from a point.
    void SpawnCoins(Vector3 position, float coinAmount, CoinType coinType, int coinValue);

    Template<> CoinNormal;
    Template<> CoinX10;
    std::map<CoinType, std::vector<Ref<SceneObject>>> Pools;

private:
    void OnCreate() override;
    void CheckEquipment() const;
    void LoadPets();
    void SortAndSavePets();
    void PutCoinsAway();

    Asset<CharacterListAsset> _characterListAsset{std::make_shared<CharacterListAsset>()};
    Asset<InventoryAsset> _inventoriesAsset{std::make_shared<InventoryAsset>()};
    Asset<PetListAsset> _petListAsset{std::make_shared<PetListAsset>()};
    float _forceCoin = 3;
    std::optional<PetList> _petList;
    /// Where the search for an idle coin of each type goes on: before it, every coin was busy in this frame.
    struct Search {
        int64_t Frame = -1;
        size_t BusyBelow = 0;
    };
    std::map<CoinType, Search> _searches;
};

}  // namespace hop
