/*
 * Fights with made-up and shipped weapons against dummies that only lose health, and reads the
 * outcome from that loss. A test loads the arena, equips a sword through Equip or takes a shipped
 * weapon, then calls Swing, which presses the button, waits for the attack to end and returns what
 * "Dummy" lost. The fixture's stats and templates are registered before any level loads, and a
 * test that needs other stats replaces them before LoadArena. With these stats and Equip's
 * defaults, the three steps deal 20, 21 and 22.
 */
#include <limits>

#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "game/events/GameEvents.h"
#include "player/AnimState.h"
#include "player/Health.h"
#include "player/weapons/ComboWeapon.h"
#include "player/weapons/PlayerWeapon.h"
#include "player/weapons/Projectile.h"
#include "player/weapons/Weapon.h"
#include "support/FlowRun.h"

namespace hop {
namespace {

// Must equal the hp that the templates give, as Lost subtracts the present health from it. For a
// victim with hp 1 the result would be meaningless.
constexpr float kDummyHp = 1000;

class WeaponsTest : public FlowRun {
protected:
    WeaponsTest() {
        AddFile("templates/dummy", R"(
params: {hp: 1000, exp: 0}
layer: Enemy
SphereCollider: {radius: 0.3, center: [0, 0.8, 0]}
Health: {_hp: $hp, _exp: $exp, _isDisableOnDead: true})");
        // The first level is earned with 10, and the combo stat is 2 before it and 2.5 after.
        AddFile("catalogs/stats", R"(
ExpRequireUpLevel: [10, 1000]
ArrStatDatas:
  - {Type: SpeedAttack, Levels: [{Value: 1}, {Value: 1}]}
  - {Type: Damage, Levels: [{Value: 10}, {Value: 10}]}
  - {Type: Combo, Levels: [{Value: 2}, {Value: 2.5}]}
  - {Type: Health, Levels: [{Value: 100}, {Value: 100}]})");
    }

    /// The player stands at the origin, facing +Z.
    void LoadArena(std::string_view more = "") {
        Load(Format("- use: game/sandbox\n{}", more));
        Wait(1);
    }

    /// A sword of three such steps, with the bonuses 2, 3 and 4.
    void Equip(std::string_view step, std::string_view data = "{Damage: 8, SpeedAttack: 0.5}") {
        // The counter gives each call a name of its own, so a second Equip in one test cannot come
        // upon the asset of the first.
        const std::string name = Format("test/weapon{}", ++_made);
        // Doubled braces come out of Format as single ones; {0} takes the weapon's data and {1}
        // the members shared by all three steps.
        AddFile(name, Format(R"(
ID: 0
WeaponData: {0}
Inventory:
  ComboWeapon: {{weaponList: [S0, S1, S2], DelayBetween: 1.2}}
  children:
    - {{name: S0, MeleeWeapon: {{DamageBonus: 2, _targetMask: Enemy, {1}}}}}
    - {{name: S1, MeleeWeapon: {{DamageBonus: 3, _targetMask: Enemy, {1}}}}}
    - {{name: S2, MeleeWeapon: {{DamageBonus: 4, _targetMask: Enemy, {1}}}}})",
                             data, step));
        Arms().InitWeapon(Asset<InventoryDataAsset>::Load(name));
    }

    static PlayerWeapon& Arms() { return *Player().Get<PlayerWeapon>(); }
    // Compares with the player's own attack state, so it tells whether an attack is going on, not
    // whether it has hit.
    static bool IsAttacking() { return Player().IsStateEqual(Player()._onAttackState()); }
    static void Press() { EventButtonClick::Trigger(ButtonType::Punch); }
    static float Lost(std::string_view name) { return kDummyHp - Find<Health>(name).Value(); }

    /// One press, and whatever attack it starts. Gives the damage to "Dummy".
    float Swing() {
        const float before = Lost("Dummy");
        Press();
        // A press that is refused leaves the player out of the attack state, so the wait ends at
        // once and the loss is 0. An attack that takes longer than a second fails here.
        EXPECT_TRUE(WaitUntil([] { return !IsAttacking(); }, 1));
        return Lost("Dummy") - before;
    }

    // 361 degrees is more than a full circle, so the angle rules nothing out and only the radius
    // of 3 counts.
    static constexpr std::string_view kAllRound = "_detectType: Cone, _radius: 3, _angle: 361";
    static constexpr std::string_view kDummy = "- {use: dummy, name: Dummy, at: [0, 0, 1.5]}\n";

private:
    int _made = 0;
};

TEST_F(WeaponsTest, AComboIsAsLongAsTheStatAllowsThenPausesAndStartsOverWhenLeft) {
    LoadArena(kDummy);
    Equip(kAllRound);
    // The stat's 10, the first step's 2 and the weapon's 8 make 20. The second step has a bonus of
    // 3, hence the 21 below.
    EXPECT_EQ(Swing(), 20);
    const float lastStepStart = Time::Now();
    EXPECT_EQ(Swing(), 21);

    // Presses again and again until one is accepted, which measures the pause after the second and
    // last step that a combo stat of 2 allows.
    ASSERT_TRUE(WaitUntil([] { return Press(), IsAttacking(); }));
    // The pause of 1.2 s is divided by the attack speed, the stat's 1 plus the weapon's 0.5, which
    // gives 0.8 s.
    EXPECT_NEAR(Time::Now() - lastStepStart, 1.2f / 1.5f, 0.05f);
    EXPECT_GT(Logged("start attack True"), 0);
    // The attack is already under way from the accepted press. This call waits for it and measures
    // its hit, and 20 shows that it was the first step.
    EXPECT_EQ(Swing(), 20);

    Wait(1.5f);
    EXPECT_EQ(Swing(), 20) << "the second step was due, but the combo has been left";

    // Ten points of experience reach the first level, where the combo stat is 2.5.
    EventDead::Trigger(10);
    Equip(kAllRound);
    // A stat of 2.5 lets a third step through, so the part counts as a whole step. The fourth
    // press falls into the pause and does nothing.
    for (const float damage : {20, 21, 22, 0}) EXPECT_EQ(Swing(), damage);
}

TEST_F(WeaponsTest, DamageAddsStatPetsStepAndWeaponAndTheBoosterDoublesIt) {
    // AddPet below names the pet by its ID alone; the 5 damage comes from this catalog.
    AddFile("catalogs/pets", "PetAssets: [{ID: 1, PetTemplate: pets/base, PetDataAsset: {Damage: 5}}]");
    LoadArena(kDummy);
    DataManager::Instance().AddPet({.ID = 1});
    Game().AtkBonus();
    Equip(kAllRound);
    // The sum is 25 and the booster doubles all of it to 50. Doubling the weapon's 8 alone would
    // give 33.
    EXPECT_EQ(Swing(), (10 + 5 + 2 + 8) * 2);
}

TEST_F(WeaponsTest, SwingsHitWhatIsInTheirConeOrBoxAsTheModelFaces) {
    LoadArena(R"(
- {use: dummy, name: Dummy, at: [1.2, 0, 0]}
- {use: dummy, name: Inside, at: [$(2 * cos(44)), 0, $(2 * sin(44))]}
- {use: dummy, name: Outside, at: [$(2 * cos(46)), 0, $(-2 * sin(46))]}
- {use: dummy, name: Far, at: [4, 0, 0]}
- {use: dummy, name: Behind, at: [-1.6, 0, 0]})");
    // Losses add up over the whole test, since nobody is healed between the two swings.
    const auto losses = [] { return std::vector{Lost("Inside"), Lost("Outside"), Lost("Far"), Lost("Behind")}; };

    // Dummy is nearest at 1.2, so the character faces +X and the cone reaches 45 degrees to either
    // side. Inside stands at 44 and is hit, Outside at 46 is not, although its sphere of 0.3
    // reaches over the edge: the centre decides. Far, at 4, is beyond the radius of 3.
    Equip("_detectType: Cone, _radius: 3, _angle: 90", "{Damage: 8, Radius: 5}");
    EXPECT_EQ(Swing(), 20) << "the character turns to the nearest";
    EXPECT_EQ(losses(), (std::vector<float>{20, 0, 0, 0}));

    // The box lies 2 ahead and its sizes count from the centre, so it covers 0 to 4 in depth and
    // 0.5 to each side. That takes in Dummy and Far but misses Inside, about 1.4 off the axis,
    // whose 20 is left from the first swing.
    Equip("_hitBoxCollider: [0.5, 1, 2], _offSetCollider: [0, 1, 2]");
    EXPECT_EQ(Swing(), 20);
    EXPECT_EQ(losses(), (std::vector<float>{20, 0, 20, 0}));
}

TEST_F(WeaponsTest, EveryStepOfEveryShippedWeaponHitsOnce) {
    // Replaces the fixture's stats. With their combo of 2, a third step would fall into the pause
    // and lose nothing.
    AddFile("catalogs/stats", R"(
ExpRequireUpLevel: [10]
ArrStatDatas: [{Type: SpeedAttack, Levels: [{Value: 1.7}]}, {Type: Damage, Levels: [{Value: 10}]},
               {Type: Combo, Levels: [{Value: 4}]}, {Type: Health, Levels: [{Value: 100}]}])");
    LoadArena("- {use: dummy, name: Dummy, at: [-1.2, 0, -1.2]}");
    ASSERT_FALSE(DataManager::Instance().ListInventories().empty());
    for (const Inventories& group : DataManager::Instance().ListInventories()) {
        for (const Asset<InventoryDataAsset>& level : group.Inventory) {
            SCOPED_TRACE(level->Description);
            Arms().InitWeapon(level);
            for (const Weapon* step : Arms().Weapon()->weaponList) {
                // Back to full health, so that the loss read below belongs to this step alone.
                Find<Health>("Dummy").Revive();
                Swing();
                // Leaves time for a hit that lands after the attack state has ended, and for a
                // second one that must not come.
                Wait(0.3f);
                EXPECT_EQ(Lost("Dummy"), step->Dmg()) << step->Object().Name();
            }
        }
    }
}

TEST_F(WeaponsTest, ShotsStopAtWallsEndByThemselvesAndFlyAgain) {
    for (const int id : {2, 5}) {
        SCOPED_TRACE(id);
        Restart();
        AddFile("templates/target", "{layer: Enemy, BoxCollider: {size: [3, 4, 1]}, Health: {_hp: 1000}}");
        // The level equips the weapon stored under this key, so it has to be set before the arena
        // loads.
        Store::SetInt(KeyPref::KEY_WEAPON_ID_USE, id);
        LoadArena(R"(
- {use: target, name: Dummy, at: [0, 0, 19]}
- {name: Wall, layer: Ground, at: [0, 0, 5], BoxCollider: {size: [6, 6, 0.1]}})");
        const auto shoot = [this] {
            Swing();
            EXPECT_NE(Scene::FindFirst<Projectile>(), nullptr);
            Wait(2);
            // A plain search passes over inactive objects, so a projectile that has gone back to
            // its pool counts as gone.
            EXPECT_EQ(Scene::FindFirst<Projectile>(), nullptr);
        };
        EXPECT_EQ(Find("Crosshair").IsActive(), id == 5);
        shoot();
        EXPECT_EQ(Lost("Dummy"), 0);
        EXPECT_FALSE(Find("Crosshair").IsActive());

        // With neither wall nor target in its way, the shot has to end by its own means within the
        // 2 s of shoot.
        Find("Wall").SetActive(false);
        Find("Dummy").SetActive(false);
        shoot();
        Find("Dummy").SetActive(true);
        shoot();
        EXPECT_GT(Lost("Dummy"), 0) << "out of aiming range, but straight ahead";
        // This search includes inactive objects. Three shots have been fired, and one object must
        // have served them all.
        EXPECT_EQ(Scene::FindAll<Projectile>(Search::All).size(), 1) << "every shot flies the same projectile again";
    }
}

TEST_F(WeaponsTest, AKillThatLevelsUpInMidSwingFinishesTheSwingAndLeavesThePlayerArmedAndFree) {
    // Victim's 10 experience are exactly what the first level costs, so the first hit changes the
    // character while Dummy, a little farther off, is still to be hit.
    LoadArena(R"(
- {use: dummy, name: Victim, hp: 1, exp: 10, at: [0, 0, 1]}
- {use: dummy, name: Dummy, at: [0.5, 0, 1.8]})");
    // The reference turns false once its object is destroyed, which tells below whether the old
    // weapon went with the old character.
    const Ref<ComboWeapon> old = Arms().Weapon();
    Press();
    // The level's new character takes over in mid-swing, and its clip never ends: the safety exit does.
    ASSERT_TRUE(WaitUntil([] { return !IsAttacking(); }, 3.5f));
    EXPECT_GT(Lost("Dummy"), 0);
    EXPECT_EQ(Pref::Level(), 1);
    EXPECT_EQ(DataManager::Instance().GetInventoryDefault()->ProgressUpgrade(), 1);
    EXPECT_FALSE(old);
    EXPECT_GT(Swing(), 0);
}

TEST_F(WeaponsTest, AKillCountedTowardsTheWeaponsNextLevelNeverOverflows) {
    LoadArena("- {use: dummy, name: Victim, hp: 1, at: [0, 0, 1]}");
    const auto weapon = DataManager::Instance().GetInventoryDefault();
    // One more kill would take the count past the largest int, which is undefined behaviour for a
    // signed number, so it has to stay where it is.
    weapon->SetProgressUpgrade(std::numeric_limits<int>::max());
    Press();
    ASSERT_TRUE(WaitUntil([] { return Find<Health>("Victim").IsDead(); }));
    EXPECT_EQ(weapon->ProgressUpgrade(), std::numeric_limits<int>::max());
}

TEST_F(WeaponsTest, AnAttackThatIsCutShortEndsAndTheNextOneWorks) {
    const auto blink = [](SceneObject& object) {
        object.SetActive(false);
        object.SetActive(true);
    };
    struct Cut {
        std::string_view Name;
        Action Do;
        bool IsOverAtOnce;  ///< Otherwise the attack waits for its safety exit.
    };
    // Each entry breaks the attack off in its own way. Those marked true leave the attack state
    // within the call itself; the others stay in it until the exit after 3 s.
    const Cut cuts[] = {
        {"another state", [] { Player().ChangeState(Player()._onGroundState()); }, true},
        {"the 3 s exit", [] { Player().Anim()->SetSpeed(0); }, false},
        {"a new skin", [] { Game().ChangeSkin(1); }, false},
        {"a portal", [&] { blink(Player().Object()); }, false},
        {"a cannon", [&] { blink(*Player().ModelParent()); }, false},
        {"a respawn", [] { Player().Respawn(Find("Floor")); }, true},
    };
    LoadArena(kDummy);
    for (const auto& [name, cut, isOverAtOnce] : cuts) {
        SCOPED_TRACE(name);
        Press();
        // Gets the attack under way, so that the cut falls into its middle.
        Frames(3);
        ASSERT_TRUE(IsAttacking());
        cut();
        EXPECT_NE(IsAttacking(), isOverAtOnce);
        const int attacks = Logged("Attack với weapon");
        // Just over the 3 s of the exit. The count taken after the cut must not grow, or the
        // broken attack has started another by itself.
        Wait(3.1f);
        EXPECT_EQ(Logged("Attack với weapon"), attacks);
        EXPECT_TRUE(Find("Held").IsActive());
        EXPECT_GT(Swing(), 0);
        // Lets any pause after the combo pass, because the next case needs its first press
        // accepted.
        Wait(2);
    }
}

TEST_F(WeaponsTest, HeldPartsHideAndGoWithTheirWeapon) {
    LoadArena("- {use: zones/disarm, at: [0, 0, 10]}");
    Ref<SceneObject> held = &Find("Held");
    EXPECT_EQ(held->Parent()->Name(), "Hand");
    // The part hangs from the hand and not from the weapon, so hiding the weapon does not hide it
    // through the hierarchy; it has to be switched along with it.
    Arms().Weapon()->Object().SetActive(false);
    EXPECT_FALSE(held->IsActive());
    Arms().ActiveWeapon();
    EXPECT_TRUE(held->IsActive());

    Arms().InitWeapon(DataManager::Instance().GetInventoryDataAsset(5));
    Frames();
    EXPECT_FALSE(held);
    held = &Find("Held");
    EXPECT_EQ(held->Parent()->Name(), "Shoulder");
    EXPECT_EQ(EventChangeBtnMultiTask::e().Type, ButtonType::Punch);

    // Moves the player into the disarming zone, which takes the weapon, its part and the button's
    // type away.
    PutPlayerAt({0, 0, 10});
    EXPECT_FALSE(held);
    EXPECT_EQ(EventChangeBtnMultiTask::e().Type, ButtonType::None);
    Press();
    EXPECT_FALSE(IsAttacking());
}

TEST_F(WeaponsTest, WhatIsNoWeaponIsNotEquipped) {
    // An inventory with an ID but no weapon in it, which InitWeapon has to turn down.
    AddFile("test/empty", "ID: 3");
    Store::SetInt(KeyPref::KEY_WEAPON_ID_USE, -7);
    LoadArena();
    EXPECT_EQ(Arms().Weapon(), nullptr);

    Arms().InitWeapon(DataManager::Instance().GetInventoryDataAsset(1));
    const ComboWeapon* mallet = Arms().Weapon();
    Arms().InitWeapon(Asset<InventoryDataAsset>::Load("test/empty"));
    EXPECT_EQ(Arms().Weapon(), mallet);
    // The store began at -7, so equipping wrote the 1, and the refused inventory did not overwrite
    // it with its 3.
    EXPECT_EQ(Store::GetInt(KeyPref::KEY_WEAPON_ID_USE), 1);
}

}  // namespace
}  // namespace hop
