/*
 * Checks the game's catalogs against saved data: characters, weapon levels, pets, stat upgrades
 * and the limits on authored numbers. Helpers load a small registry or stat table, and the tests
 * then put values into Store, call the catalogs and look at both the answers and what was saved. A
 * restart followed by a fresh load shows what really reached the store, since nothing held in
 * memory is left. Damaged or extreme saved values are part of the input.
 */
#include <climits>

#include <gmock/gmock.h>

#include "game/GameManager.h"
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "game/data/StatCatalog.h"
#include "support/TestRun.h"

namespace hop {
namespace {

class CatalogTest : public TestRun {
protected:
    // The table holds awkward entries on purpose: a listed character with ID 0 beside the free
    // one, and two characters that share ID 1, of which the first is the one found.
    DataManager& LoadRegistry() {
        Load(R"(
- name: Registry
  DataManager:
    _characterListAsset:
      _modelFree: {Name: Free, IsDefaultUnlock: true, Model: {name: FreeModel, RecycleObject: {}}}
      _modelFreeBase: {Name: Plain}
      _listCharacters: [{ID: 0, Name: Zero}, {ID: 1, Name: First}, {ID: 1, Name: Second}]
    _inventoriesAsset:
      _listInventories:
        - {ID: 4, Inventory: [{Description: Stick}, {Description: Club}]}
    _petListAsset:
      PetAssets:
        - {ID: 1, PetDataAsset: {Damage: 1}}
        - {ID: 2, PetDataAsset: {Damage: 2}}
        - {ID: 3, PetDataAsset: {Damage: 3}}
        - {ID: 4, PetDataAsset: {Damage: 4.5}}
)");
        return DataManager::Instance();
    }

    // Damage has stacks 0 to 3, Combo only 0 and 1, and Health is left out so that a missing type
    // can be asked for.
    Asset<StatDataAsset> LoadStats() {
        AddFile("catalogs/test-stats", R"(
ExpRequireUpLevel: [10, 20]
ArrStatDatas:
  - {Type: Damage, Levels: [{Value: 1}, {Value: 2, Cost: 50}, {Value: 3, Cost: 70}, {Value: 4, Cost: 90}]}
  - {Type: Combo, Levels: [{Value: 1}, {Value: 2, Cost: 10}]}
)");
        auto stats = Asset<StatDataAsset>::Load("catalogs/test-stats");
        stats->Init();
        return stats;
    }

    /// The collection in its order, with a star on each equipped pet.
    static std::string Pets() {
        std::string text;
        for (const OwnedPet& pet : DataManager::Instance().OwnedPets()->ListPetType) {
            text += Format("{}{} ", pet->ID, pet->IsUse ? "*" : "");
        }
        return text;
    }

    // Replaces the DataManager, so a reference to it taken earlier must not be used after this
    // call.
    std::string PetsAfterRestart() {
        Restart();
        LoadRegistry();
        return Pets();
    }
};

TEST_F(CatalogTest, TheRosterAnswersZeroAndUnknownModelsWithTheFreeCharacter) {
    const DataManager& data = LoadRegistry();
    EXPECT_EQ(data.GetCharacterData(0)->Name, "Free");
    EXPECT_EQ(data.GetCharacterData(1)->Name, "First");
    // An unknown ID yields no data, whereas asking for the character itself falls back to the free
    // model.
    EXPECT_FALSE(data.GetCharacterData(99));
    EXPECT_EQ(data.GetCharacter(99).Object().Name(), "FreeModel");

    EXPECT_TRUE(data.GetCharacterData(0)->IsActive());
    EXPECT_FALSE(data.GetCharacterData(1)->IsActive());
    Store::SetInt("Item_Character_Buy1", 1);
    EXPECT_TRUE(data.GetCharacterData(1)->IsActive());
}

TEST_F(CatalogTest, AWeaponsLevelsShareTheirGroupsKeysAndSurviveAnySavedLevel) {
    const Inventories& group = *LoadRegistry().GetInventoryAsset(4);
    group.InventoryByLevel()->SetIsUnlock(true);
    EXPECT_EQ(Store::GetInt("Inventory_4"), 1);
    // The unlock is saved under the group's ID, not per level, so unlocking one level unlocks the
    // next as well.
    EXPECT_TRUE(group.InventoryNextLevel()->IsUnlock());

    const auto describe = [](const InventoryDataAsset* level) { return level ? level->Description : "none"; };
    // A negative saved level counts as 0. Level 1 is the last, so it has no next one, and beyond
    // it both are missing. INT_MAX checks that looking one level ahead does not overflow.
    for (const auto& [saved, expected] : std::initializer_list<std::pair<int, std::string_view>>{
             {-7, "Stick Club"}, {1, "Club none"}, {2, "none none"}, {INT_MAX, "none none"}}) {
        Store::SetInt("Inventory_Level_4", saved);
        EXPECT_EQ(describe(group.InventoryByLevel()) + " " + describe(group.InventoryNextLevel()), expected) << saved;
    }
}

TEST_F(CatalogTest, APetBeyondTheSlotsReplacesTheWeakest) {
    DataManager& data = LoadRegistry();
    data.AddPet({.ID = 4});
    // Only the ID was given, so the saved damage of 4.5 comes from the registry.
    EXPECT_EQ(Store::GetString("KEY_PET_COLLECTION"), R"({"ListPetType":[{"ID":4,"Damage":4.5,"IsUse":true}]})");

    for (const int id : {2, 3, 1}) data.AddPet({.ID = id});
    // There are three slots, filled by 4, 2 and 3. Pet 1 takes the place of 2, the weakest
    // equipped, although it is weaker still. Equipped pets are listed first, and each part runs
    // from most to least damage.
    EXPECT_EQ(Pets(), "4* 3* 1* 2 ");
    EXPECT_EQ(Logged("Switched pet: 2 to 1"), 1);
}

TEST_F(CatalogTest, EveryChangeToThePetsIsSaved) {
    LoadRegistry();
    for (const int id : {4, 2, 3, 1}) DataManager::Instance().AddPet({.ID = id});
    // The index refers to the current order, which changes with each step: pet(3) in "3* 2* 4 1"
    // is pet 1.
    const auto pet = [](int index) { return DataManager::Instance().OwnedPets()->ListPetType[index]; };

    DataManager::Instance().SortBestPet();
    EXPECT_EQ(PetsAfterRestart(), "4* 3* 2* 1 ");
    DataManager::Instance().UnEquipPet(pet(0));
    EXPECT_EQ(PetsAfterRestart(), "3* 2* 4 1 ");
    DataManager::Instance().UsePet(pet(3));
    EXPECT_EQ(PetsAfterRestart(), "3* 2* 1* 4 ");
    DataManager::Instance().RemovePet(pet(1));
    // Removing pet 2 frees a slot, but pet 4 is not moved into it.
    EXPECT_EQ(PetsAfterRestart(), "3* 1* 4 ");
}

TEST_F(CatalogTest, DamagedPetSavesDoNoHarm) {
    // The broken saves are written before the registry loads, so it meets them the way it would
    // meet leftovers of an earlier run.
    Store::SetString("KEY_PET_COLLECTION", R"({"ListPetType":[{"ID":)");
    Store::SetInt("SLOT_PET", -2);
    DataManager& data = LoadRegistry();
    EXPECT_EQ(data.OwnedPets(), nullptr);
    data.SortBestPet();

    data.AddPet({.ID = 77, .Damage = 9});
    data.SortBestPet();
    // With a negative slot count the pet joins the collection unequipped, even after sorting for
    // the best. An ID the registry does not know is accepted too.
    EXPECT_EQ(Pets(), "77 ");
    EXPECT_EQ(Logged("No available slot for pet"), 1);
}

TEST_F(CatalogTest, AStackIsBoughtOnlyWithEnoughCoinsAndInsideItsTable) {
    const Asset<StatDataAsset> stats = LoadStats();
    GameManager::SetCurrentCoin(49);
    EXPECT_FALSE(stats->TryUpgrade(StatType::Damage, 1));
    GameManager::SetCurrentCoin(50);
    // Refused purchases must cost nothing: the Damage stack bought afterwards needs all 50 coins.
    EXPECT_FALSE(stats->TryUpgrade(StatType::Combo, 2));
    EXPECT_FALSE(stats->TryUpgrade(StatType::Health, 1));
    EXPECT_EQ(Logged("Out data value"), 2);
    EXPECT_EQ(Logged("Not stat in dict"), 1);

    EXPECT_TRUE(stats->TryUpgrade(StatType::Damage, 1));
    EXPECT_EQ(GameManager::CurrentCoin(), 0);
    EXPECT_EQ(Store::GetInt("Damage"), 1);

    // There is no stack after INT_MAX, so the cost is 0 and the addition must not overflow.
    // Experience levels outside the table use its nearest end, 10 below and 20 above.
    EXPECT_EQ(stats->GetNextLevelCost(StatType::Damage, INT_MAX), 0);
    EXPECT_EQ(stats->GetExpRequireNextLevel(-3), 10);
    EXPECT_EQ(stats->GetExpRequireNextLevel(9), 20);
}

TEST_F(CatalogTest, ALevelUpNeverTakesABoughtStackAway) {
    const Asset<StatDataAsset> stats = LoadStats();
    Store::SetInt("Damage", 3);
    stats->ForceUpgrade(1);
    stats->ForceUpgrade(2);
    // The bought stack of 3 is above both forced levels and stays. Combo rises to 1 and remains
    // there, because its table has no stack 2.
    EXPECT_EQ(stats->GetStatCurrentStack(StatType::Damage), 3);
    EXPECT_EQ(stats->GetStatCurrentStack(StatType::Combo), 1);
}

TEST_F(CatalogTest, APriceRewardOrWeightBelowItsRangeIsAFaultAtItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"EggGachaController: {_gachaDataAsset: {GachaList: [{Name: A,\n CoinCost: -2147483648}]}}",
         "CoinCost must be 0 or more, not -2147483648"},
        {"EggGachaController: {_gachaDataAsset: {GachaList: [{AdsCost: 1, PetList: [{ID: 1, RateDrop: 60},\n "
         "{ID: 2, RateDrop: -5}]}]}}",
         "RateDrop must be from 0 to 100, not -5"},
        {"EggGachaController: {_gachaDataAsset: {GachaList: [{PetList: [\n {ID: 1, RateDrop: 120}]}]}}",
         "RateDrop must be from 0 to 100, not 120"},
        {"PiecesManager: {ListPiecesDataAsset: [{ID: 0,\n Reward: -300}]}", "Reward must be 0 or more"},
        {"DataManager: {_characterListAsset: {_modelFree: {Name: Free},\n _modelFreeBase: {Coin: -1}}}",
         "Coin must be 0 or more, not -1"},
        {"DataManager: {_inventoriesAsset: {_listInventories: [{ID: 0, Inventory: [{Coin: 10,\n AdsAmount: -2}]}]}}",
         "AdsAmount must be 0 or more"},
        {"CharacterData: {_dataAsset: {ArrStatDatas: [{Type: Damage, Levels: [{Value: 1,\n Cost: -50}]}]}}",
         "Cost must be 0 or more"},
        {"CharacterData: {_dataAsset: {ArrStatDatas: [], ExpRequireUpLevel: [10,\n 0]}}",
         "ExpRequireUpLevel must be 1 or more, not 0"},
        {"Trampoline: {_targetMask: Player,\n _force: -6}", "_force must be 0 or more"},
    };
    for (const auto& [component, complaint] : cases) {
        const std::string fault = FaultOf("- {name: Holder, " + component + "}");
        EXPECT_THAT(fault, testing::AllOf(testing::StartsWith("scenes/Test.yaml:2: "), testing::HasSubstr(complaint)))
            << component;
    }
}

}  // namespace
}  // namespace hop
