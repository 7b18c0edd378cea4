/*
 * Buys its way through the shop's tabs and the offers for coins, boosters and ratings. Each case
 * loads a course, opens a popup through GuiManager, taps buttons by operation name and index, and
 * then compares the balance, the stored choice or the reported analytics. Indexes count tappable
 * buttons only, in their order, so they shift whenever a card is missing or a button is disabled.
 * Taps that may bring an ad go through TapAndWatch, which closes it before the result is read.
 */
#include <limits>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Device.h"
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "level/pickups/BoosterType.h"
#include "support/FlowRun.h"
#include "ui/weapons/UIButtonItem.h"
#include "ui/weapons/UIShopWeapon.h"

namespace hop {
namespace {

constexpr int kWeaponsTab = 1;
constexpr int kTrophiesTab = 2;
constexpr int kRich = 1'000'000;

class ShopsTest : public FlowRun {
protected:
    void OpenShop(size_t tab) {
        Gui().ShowPopupShop();
        Frames(3);
        ASSERT_TRUE(Tap("UIButtonTab.ButtonSelect", tab));
        Frames(2);
    }

    /// Taps it, and sits through the ad if one comes.
    void TapAndWatch(std::string_view operation, size_t index = 0) {
        ASSERT_TRUE(Tap(operation, index));
        Frames(2);
        if (Ad()) CloseAdAfter(3.1f);
    }

    static size_t Count(std::string_view operation) { return Interface::TappableButtons(operation).size(); }

    int Reported(std::string_view text) const {
        // Looks for the text anywhere in a line, so a shorter ID also matches lines whose ID
        // merely begins with it.
        const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
        return static_cast<int>(std::ranges::count_if(Lines("analytics.jsonl"), holdsText));
    }
};

TEST_F(ShopsTest, EveryCharacterOfTheRosterHasACardAndEveryOneForSaleCanBeBought) {
    LoadCourse();
    GameManager::SetCurrentCoin(kRich);
    OpenShop(0);
    // Counted before anything is bought. The loop taps by index, so it relies on bought cards
    // remaining tappable.
    const size_t forSale = Count("UIItemShop.ButtonClick");
    ASSERT_GT(forSale, 0u);
    for (size_t card = 0; card < forSale; ++card) {
        const int balance = GameManager::CurrentCoin();
        const int before = Pref::Skin();
        TapAndWatch("UIItemShop.ButtonClick", card);
        // Buying also puts the character on, so the skin now worn tells which card was bought and
        // what it should have cost. Characters paid for with ads must leave the balance alone.
        const Asset<CharacterDataAsset> worn = DataManager::Instance().GetCharacterData(Pref::Skin());
        EXPECT_NE(worn->ID, before);
        EXPECT_EQ(balance - GameManager::CurrentCoin(), worn->BuyType == BuyType::Ads ? 0 : worn->Coin);
    }

    ASSERT_TRUE(Tap("UIButtonTab.ButtonSelect", kTrophiesTab));
    Frames(2);
    // Counts upwards from ID 0 to the first one without data, so it relies on IDs without gaps.
    // Cards for sale and trophies together must make up this number.
    size_t roster = 0;
    while (DataManager::Instance().GetCharacterData(static_cast<int>(roster))) ++roster;
    EXPECT_EQ(forSale + Count("UIItemShopCharacter.ButtonClick"), roster);
}

TEST_F(ShopsTest, TheChainLeadsThroughEveryWeaponAndOnlyTheWornOneIsMarked) {
    LoadCourse();
    GameManager::SetCurrentCoin(kRich);
    OpenShop(kWeaponsTab);
    const std::vector<Inventories>& groups = DataManager::Instance().ListInventories();
    // Starts at the second card and goes in order, as each purchase has to make the next weapon
    // available. The bought one must be in use at once and be reported exactly once.
    for (size_t card = 1; card < groups.size(); ++card) {
        ASSERT_TRUE(Tap("UIButtonItem.ButtonSelect", card));
        ASSERT_TRUE(Tap("UIInfoWeapon.ButtonBuyWeaponCoin"));
        EXPECT_EQ(Store::GetInt(KeyPref::KEY_WEAPON_ID_USE), groups[card].ID);
        EXPECT_EQ(Reported(Format("buy_weapon_coin_level_0_{}", groups[card].ID)), 1);
    }

    const auto& shop = Find<UIShopWeapon>("Shop/Panel/Body/Weapons");
    const std::vector<UIButtonItem*> cards = shop.Object().GetAllInChildren<UIButtonItem>();
    const auto background = [](const UIButtonItem* card) { return card->Get<Image>()->Sprite().Get(); };
    // Selecting a card only shows its details; the mark has to stay on the last weapon, which was
    // bought and therefore put on just before.
    ASSERT_TRUE(Tap("UIButtonItem.ButtonSelect", 1));
    EXPECT_EQ(background(cards.back()), shop.SpriteUse.Get());
    ASSERT_TRUE(Tap("UIInfoWeapon.ButtonEquipWeapon"));
    EXPECT_EQ(background(cards.back()), shop.SpriteUnlock.Get());
    // Taking off the weapon falls back to the first card rather than leaving none marked.
    ASSERT_TRUE(Tap("UIInfoWeapon.ButtonUnEquipWeapon"));
    EXPECT_EQ(background(cards.front()), shop.SpriteUse.Get());
}

TEST_F(ShopsTest, AWeaponGroupWithoutLevelsHasNoCardAndTheOthersStillSell) {
    // Group 1 has no levels and lies in the middle of the chain 0, 1, 2. Only two cards remain, so
    // index 1 now means group 2, and it must be for sale although its predecessor can never be
    // bought.
    AddFile("catalogs/weapons", R"(
_listInventories:
  - {ID: 0, IsDefaultActiveShop: true, NextIDActive: 1, Inventory: [catalogs/weapon-levels/sword0]}
  - {ID: 1, IsDefaultActiveShop: true, NextIDActive: 2, Inventory: []}
  - {ID: 2, IsDefaultActiveShop: true, NextIDActive: -1, Inventory: [catalogs/weapon-levels/popper0]})");
    LoadCourse();
    GameManager::SetCurrentCoin(kRich);
    OpenShop(kWeaponsTab);
    EXPECT_EQ(Count("UIButtonItem.ButtonSelect"), 2u);
    ASSERT_TRUE(Tap("UIButtonItem.ButtonSelect", 1));
    ASSERT_TRUE(Tap("UIInfoWeapon.ButtonBuyWeaponCoin"));
    EXPECT_EQ(Store::GetInt(KeyPref::KEY_WEAPON_ID_USE), 2);
}

TEST_F(ShopsTest, CoinsForAnAdNeverTurnAFullPurseNegative) {
    LoadCourse();
    // Leaves room for 10 coins only. A larger reward would overflow if simply added, so the
    // balance has to stop at the maximum.
    GameManager::SetCurrentCoin(std::numeric_limits<int>::max() - 10);
    Gui().ButtonShowBuyCoin();
    Frames(2);
    TapAndWatch("UIBuyCoin.ButtonBuyCoinAds");
    EXPECT_EQ(GameManager::CurrentCoin(), std::numeric_limits<int>::max());
}

TEST_F(ShopsTest, EachBoosterOfferGrantsItsOwnBooster) {
    LoadCourse();
    // Read before any booster is on, as the reach with a magnet can only be judged against it.
    const float plainReach = Game().DistanceMagnetCoin();
    struct Case {
        BoosterType Type;
        float Seconds;
        std::function<bool()> IsOn;
    };
    const Case cases[] = {
        {BoosterType::DoubleAttack, Game().DoubleAtkTime(), [] { return Game().BonusAtk() == 2; }},
        {BoosterType::DoubleCoin, Game().DoubleCoinTime(), [] { return Game().BonusCoin() == 2; }},
        {BoosterType::DoubleExp, Game().DoubleExpTime(), [] { return Game().BonusExp() == 2; }},
        {BoosterType::Magnet, Game().MagnetTime(), [&] { return Game().DistanceMagnetCoin() > plainReach; }},
    };
    for (const Case& offer : cases) {
        SCOPED_TRACE(EnumName(offer.Type));
        Gui().ShowPopupGetBooster(offer.Type);
        Frames(3);
        // The space before the number makes the match cover all of it; otherwise an expected 5
        // would also accept 15.
        EXPECT_TRUE(
            Find<Text>("BoosterOffer/Panel/Body/Text").String().ends_with(Format(" {} seconds!", offer.Seconds)));
        // Merely showing the offer must not grant it; the booster may start only after the button
        // and any ad.
        EXPECT_FALSE(offer.IsOn());
        TapAndWatch("UIBuyBooster.ButtonGetBooster");
        EXPECT_TRUE(offer.IsOn());
    }
}

TEST_F(ShopsTest, ABoosterOfferPutsTheDurationWhereverItsTextAsksForIt) {
    LoadCourse(R"(
- Canvas: {}
  children:
    - use: popups/booster-offer
      name: Twice
      active: false
      UIBuyBooster: {_boosterDataList: [{BoosterType: Magnet, BoosterDescription: "{0} s of pull, {0} seconds!"}]})");
    // The type is chosen while the popup is still off, so that it is in place when the popup
    // becomes active and builds its text.
    PrefStatic::CurrentType() = BoosterType::Magnet;
    Find("Twice").SetActive(true);
    const int seconds = ToInt(std::rint(Game().MagnetTime()));
    // Both places in the description must be filled with the same duration, rounded to whole
    // seconds.
    EXPECT_EQ(Find<Text>("Twice/Panel/Body/Text").String(), Format("{0} s of pull, {0} seconds!", seconds));
}

TEST_F(ShopsTest, AGoodRatingOpensTheStorePageOnceTheReviewPromptHasBeenUsed) {
    RestartWithConfig(R"({"app_download_link": "https://example.com/hopstacle"})");
    LoadCourse();
    // The value is both the round and the number of links expected: the first rating opens the
    // review prompt and no link, the second one the store page.
    for (const size_t links : {0, 1}) {
        // Clears the mark of having rated, so that the second round can go through the rating
        // again.
        GameManager::SetIsRate(false);
        Gui().ShowRateUS();
        Frames(3);
        // Index 3 is the fourth star, which is why both rounds are reported as rate_4.
        ASSERT_TRUE(Tap("UIRating.Rating", 3));
        ASSERT_TRUE(Tap("UIRating.ButtonRate"));
        Wait(0.5f);
        EXPECT_EQ(Device::Requested().Urls.size(), links);
        EXPECT_EQ(static_cast<bool>(Tap("ReviewView.Close")), links == 0);
    }
    EXPECT_EQ(Reported("rate_4_0"), 2);
}

}  // namespace
}  // namespace hop
