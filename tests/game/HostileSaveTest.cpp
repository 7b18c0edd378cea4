/*
 * Fills every listed key of the save with the same unfit value, starts the game on it and plays
 * through the level and its shops. The run has to stay playable, and each key that refuses its
 * value has to be mentioned in the log exactly once, however often it is read. SavedKey says which
 * values a key takes, the fixture writes them and boots the level, and the parameter list at the
 * end repeats the whole tour for each value. A new saved key belongs in the table, and the tour
 * must reach a place that reads it.
 */
#include <limits>

#include "engine/store/Store.h"
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "game/data/PiecesCatalog.h"
#include "player/Health.h"
#include "support/FlowRun.h"
#include "ui/settings/UIRating.h"

namespace hop {
namespace {

constexpr int kHuge = std::numeric_limits<int>::max();
constexpr int kLowest = std::numeric_limits<int>::min();

/// What a key may hold.
enum class Holds { AnyInteger, Count, AtMostFive, BoundedInteger, AnyFloat, BoundedFloat, Record };

// The kind defaults to a bounded integer, so table entries without one are expected to refuse
// every value of this suite.
struct SavedKey {
    std::string_view Name;
    Holds Kind = Holds::BoundedInteger;

    // Tells whether the key takes the value without a word in the log. Bounded numbers and records
    // match no branch and give false, since every value tried here is unfit for them. For
    // AtMostFive the lowest int and -1 pass, while the largest int does not.
    bool Accepts(const Store::Entry& value) const {
        if (Kind == Holds::AnyFloat) return std::holds_alternative<float>(value);
        const int* whole = std::get_if<int>(&value);
        return whole && (Kind == Holds::AnyInteger || (Kind == Holds::Count && *whole >= 0) ||
                         (Kind == Holds::AtMostFive && *whole <= 5));
    }
};

/// Every key whose value the game reads, and one of each family of keys.
constexpr SavedKey kKeys[] = {
    {"KEY_COIN", Holds::AnyInteger},
    {"MAP"},
    {"CHECK_POINTIngame"},
    {"KEY_INDEX_PLAY", Holds::AnyInteger},
    {"KEY_RATE_US", Holds::AnyInteger},
    {"RATE_FIRST"},
    {"NoVibrate"},
    {"IS_SHOW_GACHA_PET"},
    {"KEY_FINISH_TUTORIAL_UI_GACHA_PET"},
    {"KEY_LEVEL_PLAYER"},
    {"KEY_EXP_PLAYER", Holds::AnyInteger},
    {"SpeedAttack"},
    {"Damage"},
    {"Combo"},
    {"Health"},
    {"IsEquipWeapon"},
    {"IsEquipKey"},
    {"WEAPON_USE"},
    {"SkinCharacter"},
    {"SLOT_PET", Holds::AtMostFive},
    {"KEY_PET_COLLECTION", Holds::Record},
    {"AMOUNT_ADS_VIEW_CLAMP_EGG_0", Holds::Count},
    {"Item_Character_Buy13"},
    {"Inventory_1"},
    {"Inventory_AdsAmount_1", Holds::AnyInteger},
    {"Inventory_Progress_1", Holds::AnyInteger},
    {"Inventory_Level_1"},
    {"Inventory_Shop_3"},
    {"Pieces_0_0"},
    {"Pieces_data_claim0"},
    {"KEY_TRIGGER_LEVEL_UNLOCK_0"},
    {"Time_play", Holds::BoundedFloat},
    {"Volume", Holds::AnyFloat},
    {"Sound", Holds::AnyFloat},
    {"WeaponTutorial"},
    {"UIWeaponTutorial"},
    {"lever"},
};

class HostileSaveTest : public FlowRun, public testing::WithParamInterface<Store::Entry> {
protected:
    // Writes the value under the type it already has, so a float or a text can end up under a key
    // that the game reads as an integer. An entry holds one alternative, so only one of the three
    // branches writes.
    static void Save(std::string_view key, const Store::Entry& value) {
        if (const int* whole = std::get_if<int>(&value)) Store::SetInt(key, *whole);
        if (const float* number = std::get_if<float>(&value)) Store::SetFloat(key, *number);
        if (const auto* text = std::get_if<std::string>(&value)) Store::SetString(key, *text);
    }

    void BootIntoALevelThatReadsEveryKey() {
        // The saved MAP decides which level opens, so every level name gets the same content. Its
        // shop, lever, gate and weapon marker are there to read their own keys.
        for (const std::string_view scene : EnumNames<SceneIngameName>()) {
            AddFile(Format("scenes/{}", scene), R"(
- {use: game/sandbox}
- {use: eggs/meadow-shop, at: [0, 0, 4.5]}
- {use: props/lever, id: lever, at: [10, 0, 0]}
- {use: game/level-gate, at: [20, 0, 0]}
- {use: tutorial/weapon-marker, at: [30, 0, 0]})");
        }
        Scene::Load(kBootScene);
        WaitUntil([] { return GameManager::Instance() != nullptr; });
        Wait(1.5f);
    }

    /// Taps whichever of these buttons the save leaves on offer, in order.
    void TapThrough(std::initializer_list<std::pair<std::string_view, size_t>> buttons) {
        for (const auto& [operation, index] : buttons) {
            // A button that the save has taken off the screen is passed over, not counted as a
            // failure.
            if (!Tap(operation, index)) continue;
            Frames(3);
            // Some buttons lead to an ad, which would block the taps that follow if it stayed
            // open.
            if (Ad()) CloseAdAfter(3.1f);
        }
    }

    void Visit(std::string_view opener, std::initializer_list<std::pair<std::string_view, size_t>> buttons) {
        // The opener has to be there, unlike the buttons inside. A failure leaves only this visit,
        // and the test goes on to the next one.
        ASSERT_TRUE(Tap(opener));
        Wait(0.3f);
        TapThrough(buttons);
        PressKey(Key::Escape);
        Wait(0.5f);
    }
};

TEST_P(HostileSaveTest, TheGamePlaysOpensEveryShopAndSaysOnceWhatWasWrong) {
    // Saves first and restarts afterwards, so that the game meets the values as it would at a
    // launch.
    for (const SavedKey& key : kKeys) Save(key.Name, GetParam());
    Restart();
    BootIntoALevelThatReadsEveryKey();
    ASSERT_TRUE(GameManager::Instance());
    const int savedCoins = GameManager::CurrentCoin();

    const Vector3 start = Player().Object().Position();
    HoldKey(Key::W);
    Wait(0.3f);
    HoldKey(Key::W, false);
    EXPECT_GT(Distance(Player().Object().Position(), start), 0.5f);
    EXPECT_GT(Player().Get<Health>()->Value(), 0);

    Visit("UIButtonOpenEgg.ButtonClick", {{"UIEggOpen.ButtonGetEggAds", 0},
                                          {"UIEggOpen.ButtonClickOpen", 0},
                                          {"UIEggOpen.ButtonClickOpen", 0},
                                          {"UIEggOpen.ButtonClickOpen", 0},
                                          {"UIEggOpen.ButtonClaimReward", 0}});
    Visit("GuiManager.ShowPopupShop", {{"UIItemShop.ButtonClick", 0},
                                       {"UIButtonTab.ButtonSelect", 2},
                                       {"UIButtonTab.ButtonSelect", 1},
                                       {"UIButtonItem.ButtonSelect", 1},
                                       {"UIInfoWeapon.ButtonBuyWeaponCoin", 0}});
    Visit("GuiManager.ShowPopupBag", {{"UIBagPet.ButtonEquipBestPet", 0}, {"UIBagPet.ButtonBuySlotPet", 0}});
    Visit("GuiManager.ShowPopupUpgrade", {{"UIUpgrade.ButtonUpgrade", 0}});
    Visit("GuiManager.HideBoardIngame", {});
    Visit("GuiManager.ShowSettings", {{"UISettings.ButtonVibrate", 0}});
    // The limit is the smaller of the saved balance and 0: a balance of -1 must not fall further,
    // while a huge one may be spent, but not below 0.
    EXPECT_GE(GameManager::CurrentCoin(), std::min(savedCoins, 0)) << "nothing is bought on a balance below its price";

    // These are read only at moments that the tour does not reach.
    GameManager::CurrentIndexPlay();
    GameManager::IsRate();
    UIRating::IsFirstRate();
    Pref::IsEquipKey();
    Pref::IsEquipWeapon();
    PiecesManager::Instance().GetPieces(0)->IsClaim();
    DataManager::Instance().GetInventoryAsset(1)->ProgressUpgrade();

    for (const SavedKey& key : kKeys) {
        // The quotation marks keep a short key such as "Health" from being found inside other
        // words of the log. A record is looked for by its bare name.
        const std::string mention = key.Kind == Holds::Record ? std::string(key.Name) : Format("\"{}\"", key.Name);
        EXPECT_EQ(Logged(mention), key.Accepts(GetParam()) ? 0 : 1) << key.Name;
    }
}

// Covers both ends of int, the nearest negative number, floats close to the limits of their type
// and a text whose record has a number in place of a list.
INSTANTIATE_TEST_SUITE_P(EveryKey, HostileSaveTest,
                         testing::Values(kHuge, kLowest, -1, 3e38f, -3e38f, std::string(R"({"ListPetType":7})")));

}  // namespace
}  // namespace hop
