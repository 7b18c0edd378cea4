/*
 * Runs the sandbox with a small pet catalog and checks where the pets stand, what they add to the
 * player's stats, and when the button for an egg shop is offered. Pets come in either through
 * DataManager, as owned pets that survive a restart, or straight through CharacterPetManager.
 * Lineup turns their positions into damage per slot point, so one comparison covers both the order
 * and the arrival. Pets walk to their places, hence the waits before it is read.
 */
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "game/events/GameEvents.h"
#include "player/CharacterData.h"
#include "player/Health.h"
#include "player/pets/CharacterPetManager.h"
#include "player/pets/PetController.h"
#include "support/FlowRun.h"
#include "ui/eggs/EggShop.h"

namespace hop {
namespace {

class PetsTest : public FlowRun {
protected:
    void LoadWithPets() {
        // The catalog has to be in place before the sandbox is loaded. The damages 5 and 1 differ
        // so that Lineup can tell the two kinds apart.
        AddFile("catalogs/pets", R"(
PetAssets:
  - {ID: 1, PetTemplate: {use: pets/base, id: one}, PetDataAsset: {Damage: 5, HealthBonus: 20}}
  - {ID: 2, PetTemplate: {use: pets/base, id: two}, PetDataAsset: {Damage: 1, HealthBonus: 3}})");
        Load("- use: game/sandbox");
        Wait(1);
    }

    static CharacterPetManager& Pets() { return *Player().Get<CharacterPetManager>(); }
    static const PetAsset& Kind(int id) { return *DataManager::Instance().GetPetAsset(id); }
    static std::vector<PetController*> Followers() { return Scene::FindAll<PetController>(); }

    /// The damage of the pet that stands on each of the five slot points; 0 for none.
    static std::vector<float> Lineup() {
        std::vector<float> lineup(5);
        for (const PetController* pet : Followers()) {
            for (size_t i = 0; i < lineup.size(); ++i) {
                const Vector3 slot = Player().ModelParent()->Find(Format("Pet{}", i))->Position();
                // Only a pet within 0.1 of a point counts, so all zeros can also mean that the
                // pets are still walking. Two pets of damage 5 on one point would show as 10.
                if (Distance(pet->Object().Position(), slot) < 0.1f) lineup[i] += pet->GetDamage();
            }
        }
        return lineup;
    }
};

TEST_F(PetsTest, EquippedPetsFollowAndAddToTheStatsAlsoAfterARestart) {
    Pref::SetSlotPet(3);
    LoadWithPets();
    const float damage = Player().Get<CharacterData>()->GetStatDamage();
    const float health = Player().Get<Health>()->MaxValue();
    // Two pets of kind 1 and one of kind 2 add 5 + 1 + 5 = 11 damage and 20 + 3 + 20 = 43 health.
    for (const int id : {1, 2, 1}) DataManager::Instance().AddPet({.ID = id});
    EXPECT_EQ(Player().Get<CharacterData>()->GetStatDamage(), damage + 11);

    HoldKey(Key::D);
    Wait(2);
    EXPECT_EQ(Lineup(), std::vector<float>(5)) << "they trail behind";
    HoldKey(Key::D, false);
    Wait(1);
    // Added as 1, 2, 1, but the two of a kind stand side by side.
    EXPECT_EQ(Lineup(), (std::vector<float>{5, 5, 1, 0, 0}));

    Restart();
    LoadWithPets();
    EXPECT_EQ(Player().Get<Health>()->MaxValue(), health + 43);
    DataManager::Instance().UnEquipAllPet();
    EventChangePet::Trigger();
    // No frame runs after the trigger, so the pets must be gone by the time it returns.
    EXPECT_TRUE(Followers().empty());
    EXPECT_EQ(Player().Get<CharacterData>()->GetStatDamage(), damage);
}

TEST_F(PetsTest, KindsStandTogetherAndAPetWithoutASlotGoesBackToThePool) {
    LoadWithPets();
    // The first five, 2, 1, 2, 1, 1, take the five points and the sixth is refused. Sorted by kind
    // they deal 1 + 1 + 5 + 5 + 5 = 17.
    for (const int id : {2, 1, 2, 1, 1, 1}) Pets().AddPet(&Kind(id));
    Wait(1);
    EXPECT_EQ(Logged("No free slot available for the pet."), 1);
    EXPECT_EQ(Followers().size(), 5);
    EXPECT_EQ(Lineup(), (std::vector<float>{1, 1, 5, 5, 5}));
    EXPECT_EQ(Pets().TotalDamage(), 17);

    // Takes away one pet of the kind, not both: a single 1 is left in the lineup, and the new pet
    // gets the freed place.
    Pets().RemovePet(Kind(2));
    Pets().AddPet(&Kind(1));
    Wait(1);
    EXPECT_EQ(Lineup(), (std::vector<float>{1, 5, 5, 5, 5}));

    // As for a saved game with more pets in use than there are slot points, at every refresh.
    for (int i = 0; i < 3; ++i) Pets().AddPet(&Kind(2));
    EXPECT_EQ(Logged("No free slot available for the pet."), 1) << "once for the one cause";
    EXPECT_EQ(Followers().size(), 5);
}

TEST_F(PetsTest, PetsWalkAfterATeleportOrAReviveAndAreBroughtAlongOnlyByARespawnAfterDeath) {
    LoadWithPets();
    DataManager::Instance().AddPet({.ID = 1});
    SceneObject& point = SceneObject::Create("Point");
    const auto teleport = [&](Vector3 position) {
        point.SetPosition(position);
        Player().InitPos(point);
        Wait(0.5f);
    };
    const auto die = [this] {
        Player().Get<Health>()->TakeDamage(1000, {});
        Wait(2);
    };

    teleport({30, 0, 0});
    EXPECT_EQ(Lineup(), std::vector<float>(5)) << "on its way";
    Wait(6);
    EXPECT_EQ(Lineup(), (std::vector<float>{5, 0, 0, 0, 0}));

    // Far enough that the pets are still walking when the revive is checked, about 3 seconds
    // later.
    teleport({300, 0, 0});
    die();
    Game().BtnRevive();
    Wait(0.5f);
    ASSERT_FALSE(Player().IsDead());
    EXPECT_EQ(Lineup(), std::vector<float>(5)) << "a revive leaves the pets to walk";

    // A revive comes with a shield, which would swallow the damage of the second death.
    Player().SetIsShield(false);
    die();
    Game().Respawn();
    Wait(0.5f);
    EXPECT_EQ(Lineup(), (std::vector<float>{5, 0, 0, 0, 0}));
}

TEST_F(PetsTest, TheEggButtonOpensTheNearestShopAndGoesWithTheLastOne) {
    Load(R"(
- Canvas: {sortOrder: 5}
  UIButtonOpenEgg: {IsKeepAcrossScenes: false, _worldToUIScreen: Offer, _offset: [0, 2, 0]}
  children:
    - {use: kit/button, name: Offer, active: false, WorldToUIScreen: {}, click: {on: .., call: UIButtonOpenEgg.ButtonClick}}
- use: game/sandbox
- {name: LeftShop, layer: Trigger, at: [-2, 0, 12], SphereCollider: {isTrigger: true, radius: 4}, EggShop: {}}
- {name: RightShop, layer: Trigger, at: [2, 0, 12], SphereCollider: {isTrigger: true, radius: 4}, EggShop: {}})");
    // Asks whether the button can be tapped, not merely whether it is active, after giving the
    // triggers 0.3 seconds to respond.
    const auto isOfferedAt = [this](Vector3 position) {
        PutPlayerAt(position);
        Wait(0.3f);
        return std::ranges::count(Interface::TappableOperations(), "UIButtonOpenEgg.ButtonClick") > 0;
    };
    Wait(1);
    // From here LeftShop is about 3.2 away and RightShop about 4.2, with a radius of 4.
    EXPECT_TRUE(isOfferedAt({-1, 0, 9}));
    EXPECT_FALSE(isOfferedAt({0, 0, 0}));
    EXPECT_TRUE(isOfferedAt({-3, 0, 9}));
    Find("LeftShop").SetActive(false);
    // RightShop is 5.8 away, out of reach, so with LeftShop off there is nothing left to offer.
    EXPECT_FALSE(isOfferedAt({-3, 0, 9}));

    // Taken out of the scene for a while, as by a teleport, the character hears of no shop that it leaves meanwhile.
    PutPlayerAt({1, 0, 9});
    Player().Object().SetActive(false);
    Wait(0.5f);
    Player().Object().SetPosition({0, 0, -2});
    Player().Object().SetActive(true);
    EXPECT_FALSE(isOfferedAt({0, 0, -2}));

    Find("LeftShop").SetActive(true);
    EXPECT_TRUE(isOfferedAt({-1, 0, 9}));
    // Coming over from the left shop, the player is now nearer to the right one, and the tap below
    // must open that one.
    EXPECT_TRUE(isOfferedAt({1, 0, 9}));
    ASSERT_TRUE(Tap("UIButtonOpenEgg.ButtonClick"));
    EXPECT_EQ(EventOpenEgg::e().EggShop, Find("RightShop").Get<EggShop>());
}

}  // namespace
}  // namespace hop
