#include "game/data/DataManager.h"

#include "game/Pref.h"
#include "level/pickups/Coin.h"
#include "level/pickups/CoinType.h"

namespace hop {

void DataManager::Describe(Schema<DataManager>& schema) {
    schema.Extends<Singleton>();
    schema.Field("_characterListAsset", &DataManager::_characterListAsset).Required();
    schema.Field("_inventoriesAsset", &DataManager::_inventoriesAsset).Required();
    schema.Field("_petListAsset", &DataManager::_petListAsset).Required();
    schema.Field("_forceCoin", &DataManager::_forceCoin);
    schema.Field("CoinNormal", &DataManager::CoinNormal);
    schema.Field("CoinX10", &DataManager::CoinX10);
}

void DataManager::OnCreate() {
    Singleton::OnCreate();
    if (Object().IsDestroyed()) return;  // A level's own copy, which gives way to the boot scene's.
    _characterListAsset->Init();
    _inventoriesAsset->Init();
    _petListAsset->Init();
    LoadPets();
    CheckEquipment();
    Scene::Unloading().Add(this, [this] { PutCoinsAway(); });
}

/// Only says what is wrong: the game copes with each of these as it is saved.
void DataManager::CheckEquipment() const {
    const int skin = Pref::Skin();
    if (skin != 0 && !GetCharacterData(skin)) Store::ReportUnexpected(KeyPref::KEY_SKIN, "a character's ID");
    if (!GetInventoryAsset(Store::GetInt(KeyPref::KEY_WEAPON_ID_USE))) {
        Store::ReportUnexpected(KeyPref::KEY_WEAPON_ID_USE, "a weapon's ID");
    }
    if (Pref::SlotPet() > Pref::MaxSlotPet()) {
        Store::ReportUnexpected(KeyPref::SLOT_PET, Format("{} or less", Pref::MaxSlotPet()));
    }
}

SceneObject* DataManager::Spawn(CoinType coinType, SceneObject* placeSpawn) {
    const Template<>& source = coinType == CoinType::X10 ? CoinX10 : CoinNormal;
    if (!source) return nullptr;

    SceneObject& coin = source.Instantiate(placeSpawn);
    Pools[coinType].emplace_back(&coin);
    return &coin;
}

SceneObject* DataManager::SpawnRecycle(CoinType coinType, SceneObject* placeSpawn) {
    // Coins go idle only as the game plays, so those that were busy at the last look are busy for the rest of the
    // frame: a level that places many coins at its start looks at each once.
    Search& search = _searches[coinType];
    if (search.Frame != Time::FrameCount()) search = {Time::FrameCount(), 0};
    const std::vector<Ref<SceneObject>>& coins = Pools[coinType];
    for (; search.BusyBelow < coins.size(); ++search.BusyBelow) {
        SceneObject* coin = coins[search.BusyBelow];
        if (!coin || coin->IsActive() || coin->IsDestroyed()) continue;
        // One that is off only because its map section is must not wake up on the way.
        coin->SetActive(false);
        coin->SetParent(placeSpawn);
        return coin;
    }
    return Spawn(coinType, placeSpawn);
}

void DataManager::SpawnCoins(Vector3 position, float coinAmount, CoinType coinType, int coinValue) {
    for (int left = ToInt(std::ceil(coinAmount)); left > 0; --left) {
        SceneObject* object = SpawnRecycle(coinType, &Object());
        if (!object) return;

        object->SetPosition(position);
        object->SetActive(true);
        if (Coin* coin = object->Get<Coin>()) {
            coin->SetCoin(coinValue);
            coin->JumpPoint(_forceCoin);
        }
    }
}

/// Thrown coins stand below the registry, which outlives the level that they lie in.
void DataManager::PutCoinsAway() {
    for (auto& [type, coins] : Pools) {
        std::erase_if(coins, [](const SceneObject* coin) { return !coin || !coin->IsPersistent(); });
        for (SceneObject* coin : coins) coin->SetActive(false);
    }
}

}  // namespace hop
