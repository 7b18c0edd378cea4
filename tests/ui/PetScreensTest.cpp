/*
 * Follows pets from the egg shop to the bag. Most cases load a small shop with its own catalogs,
 * tap through the offer, the cracking and the claim, and compare the owned pets as a compact
 * string. Restarting and loading the shop again shows what was really saved. The remaining checks
 * cover the shipped shops' chances, the weighted draw and the guide line that leads to the shop.
 */
#include <map>

#include "engine/canvas/Image.h"
#include "engine/store/Store.h"
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "game/events/GameEvents.h"
#include "support/FlowRun.h"
#include "ui/eggs/EggShop.h"

namespace hop {
namespace {

class PetScreensTest : public FlowRun {
protected:
    /// Three kinds of pet, and beside the player a shop whose egg costs 70 coins or 2 ads.
    void LoadShop(std::string_view petList = "[{ID: 2, RateDrop: 12.5}]") {
        AddFile("catalogs/pets", R"(
PetAssets:
  - {ID: 1, PetTemplate: {use: pets/base, id: one}, PetDataAsset: {Damage: 1}}
  - {ID: 2, PetTemplate: {use: pets/base, id: two}, PetDataAsset: {Damage: 2.5}}
  - {ID: 3, PetTemplate: {use: pets/base, id: three}, PetDataAsset: {Damage: 9}})");
        AddFile("catalogs/egg",
                Format("GachaList: [{{Icon: {{icon: duck}}, CoinCost: 70, AdsCost: 2, PetList: {}}}]", petList));
        Load(R"(
- {use: game/sandbox, override: {Level/GameManager: {GameManager: {_eggTutorial: ~EggShop}}}}
- {use: eggs/shop, id: 4, catalog: catalogs/egg, at: [0, 0, 3]})");
        Wait(1);
    }

    void Open(std::string_view operation) {
        ASSERT_TRUE(Tap(operation));
        Wait(0.1f);
    }

    /// The IDs of the owned pets in their order, those left behind in brackets.
    static std::string Owned() {
        // For example "32(1)" stands for 3 and 2 in use and 1 left behind. Without a list the text
        // is empty, the same as for an empty list.
        std::string text;
        const PetList* pets = DataManager::Instance().OwnedPets();
        if (!pets) return text;
        for (const OwnedPet& pet : pets->ListPetType)
            text += pet->IsUse ? Format("{}", pet->ID) : Format("({})", pet->ID);
        return text;
    }
};

TEST_F(PetScreensTest, TheShippedShopsShowTrueChancesAndSellEveryPet) {
    Load("[{use: game/sandbox}, {use: eggs/meadow-shop}, {use: eggs/peaks-shop}, {use: eggs/foundry-shop}]");
    // Keyed by ID, so a pet sold in several shops counts once. Comparing the whole map with the
    // catalog finds pets that no shop sells as well as sold IDs that the catalog lacks.
    std::map<int, Asset<PetAsset>> sold;
    for (const EggShop* shop : Scene::FindAll<EggShop>()) {
        float total = 0;
        for (const EggShopItem& item : shop->ArrEggShopItem()) {
            total += item.RateDrop;
            sold[item.ID] = DataManager::Instance().GetPetAsset(item.ID);
        }
        EXPECT_FLOAT_EQ(total, 100) << "shop " << shop->ID();
    }
    EXPECT_TRUE(sold == DataManager::Instance().GetPetListAsset().PetDictionary);
}

TEST_F(PetScreensTest, TheDrawFollowsTheWeights) {
    LoadShop("[{ID: 1, RateDrop: 6}, {ID: 7, RateDrop: 0}, {ID: 2, RateDrop: 3}, {ID: 3, RateDrop: 1}]");
    std::map<int, int> drawn;
    // The weights add up to 10, not 100, so pet 1 is due 6/10 of 4000, which is 2400. The
    // tolerances are about four standard deviations wide, and pet 7, with weight 0, must not come
    // up at all.
    for (int i = 0; i < 4000; ++i) ++drawn[Find<EggShop>("EggShop").Gacha()->ID];
    EXPECT_NEAR(drawn[1], 2400, 120);
    EXPECT_NEAR(drawn[2], 1200, 120);
    EXPECT_NEAR(drawn[3], 400, 80);
    EXPECT_EQ(drawn[7], 0);
}

TEST_F(PetScreensTest, AnEggThatCanHatchNothingTakesNeitherCoinsNorAnAd) {
    // Either the list is empty or its only ID is not in the catalog. Both ways of paying are tried
    // for each, which makes the four log lines expected at the end.
    for (const std::string_view petList : {"[]", "[{ID: 77, RateDrop: 100}]"}) {
        Restart();
        LoadShop(petList);
        // 80 is enough for the price of 70, so a refusal cannot be due to a lack of coins.
        GameManager::SetCurrentCoin(80);
        Open("UIButtonOpenEgg.ButtonClick");
        ASSERT_TRUE(Tap("UIEggOpen.ButtonGetEggCoin"));
        ASSERT_TRUE(Tap("UIEggOpen.ButtonGetEggAds"));
        Frames(5);
        EXPECT_EQ(GameManager::CurrentCoin(), 80);
        EXPECT_FALSE(Ad());
    }
    EXPECT_EQ(Logged("No egg reward found!"), 4);
}

TEST_F(PetScreensTest, AnEggThatIsPaidForIsNotLostByQuitting) {
    LoadShop();
    GameManager::SetCurrentCoin(70);
    Open("UIButtonOpenEgg.ButtonClick");
    EXPECT_TRUE(Shows("12.5%"));
    ASSERT_TRUE(Tap("UIEggOpen.ButtonGetEggCoin"));
    // A single tap leaves the egg unfinished. The pet is not yet owned at this point, but the
    // coins are spent, so the restart has to deliver it.
    ASSERT_TRUE(Tap("UIEggOpen.ButtonClickOpen"));
    EXPECT_EQ(Owned(), "");

    Restart();
    LoadShop();
    EXPECT_EQ(Owned(), "2");
    EXPECT_EQ(GameManager::CurrentCoin(), 0);
}

TEST_F(PetScreensTest, EachEggStartsWholeAndCracksAsItIsTapped) {
    LoadShop();
    // Pays for exactly two eggs of 70.
    GameManager::SetCurrentCoin(140);
    Open("UIButtonOpenEgg.ButtonClick");
    // The offer pictures the egg that it sells, before any has been cracked.
    const Asset<Picture>& egg = Find<EggShop>("EggShop").EggSprite();
    ASSERT_TRUE(egg);
    for (const Image* image : Find("Eggs/Offer").GetAllInChildren<Image>()) {
        if (image->Object().Name() == "Portrait") {
            EXPECT_EQ(image->Sprite(), egg);
        }
    }
    // The second round matters most: the crack left by the first egg must be hidden again. Each
    // egg takes three taps and then the claim.
    for (int egg = 0; egg < 2; ++egg) {
        Open("UIEggOpen.ButtonGetEggCoin");
        EXPECT_FALSE(Find("Crack").IsActive());
        Open("UIEggOpen.ButtonClickOpen");
        EXPECT_TRUE(Find("Crack").IsActive());
        Open("UIEggOpen.ButtonClickOpen");
        Open("UIEggOpen.ButtonClickOpen");
        Open("UIEggOpen.ButtonClaimReward");
    }
    EXPECT_EQ(Owned(), "22");
}

TEST_F(PetScreensTest, TheGuideLeadsToTheShopFromAHundredCoinsUntilItIsOpened) {
    LoadShop();
    Game().AddCoin(99);
    EXPECT_FALSE(EventLineTutorial::e().Target);
    Game().AddCoin(1);
    EXPECT_EQ(EventLineTutorial::e().Target.Get(), &Find("EggShop"));

    Open("UIButtonOpenEgg.ButtonClick");
    // Adding a coin makes the guide decide anew; with 101 coins it would still point to the shop
    // had that not been opened.
    Game().AddCoin(1);
    EXPECT_FALSE(EventLineTutorial::e().Target);
}

TEST_F(PetScreensTest, CardsSwapPetsAndTheChoiceIsSaved) {
    LoadShop();
    // Four pets compete for three places, so one of the two 2s stays behind.
    for (const int id : {3, 2, 2, 1}) DataManager::Instance().AddPet({.ID = id});
    Open("GuiManager.ShowPopupBag");
    EXPECT_EQ(Owned(), "321(2)");
    EXPECT_TRUE(Shows("2.5"));

    // Card 3 is the spare 2. Taking it while all places are filled puts out pet 1, whose damage of
    // 1 is the lowest.
    ASSERT_TRUE(Tap("UIItemPet.ButtonUseItem", 3));
    EXPECT_EQ(Owned(), "322(1)");
    EXPECT_TRUE(Shows("3/3"));
    ASSERT_TRUE(Tap("UIItemPet.ButtonUseItem", 0));
    EXPECT_TRUE(Shows("2/3"));

    Restart();
    LoadShop();
    EXPECT_EQ(Owned(), "22(3)(1)");
    Open("GuiManager.ShowPopupBag");
    // One place is free and both 3 and 1 are left behind; Return fills it with 3, which has the
    // higher damage.
    PressKey(Key::Return);
    EXPECT_EQ(Owned(), "322(1)");
}

TEST_F(PetScreensTest, ASavedPetOfAnUnknownKindCanStillBeLeftBehind) {
    // ID 77 is not in the catalog that LoadShop writes, but its card must still appear and react
    // to a tap.
    Store::SetString(KeyPref::KEY_PET_COLLECTION, R"({"ListPetType":[{"ID":77,"Damage":1,"IsUse":true}]})");
    LoadShop();
    Logged("PetAsset is null. Cannot add pet.");
    Open("GuiManager.ShowPopupBag");
    ASSERT_TRUE(Tap("UIItemPet.ButtonUseItem"));
    EXPECT_EQ(Owned(), "(77)");
}

}  // namespace
}  // namespace hop
