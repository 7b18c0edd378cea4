/*
 * Tests the level bar with its rewards, the found-piece display and the stat upgrades against
 * small catalogs with round numbers. EventDead brings in experience; reaching a requirement raises
 * the level, shows it on the bar and, if a character belongs to that level, pauses the enemies
 * until the reward popup has been closed. Many waits are placed just before or after a step of
 * that sequence, so changing a delay in the bar means checking them again.
 */
#include "engine/canvas/Image.h"
#include "engine/store/Store.h"
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "game/data/PiecesCatalog.h"
#include "game/data/StatCatalog.h"
#include "game/events/GameEvents.h"
#include "player/CharacterData.h"
#include "support/FlowRun.h"
#include "ui/progression/UILevelBar.h"

namespace hop {
namespace {

class ProgressScreensTest : public FlowRun {
protected:
    /// Three levels, of which only the first and the third bring a character, one character for sale, and one stat.
    void LoadLevel(float settleTime = 1.2f) {
        AddFile("catalogs/stats", R"(
ExpRequireUpLevel: [100, 200, 2000]
ArrStatDatas:
  - {Type: Health, Name: Health, Levels: [{Value: 50}, {Value: 60, Cost: 40}, {Value: 70, Cost: 90}]})");
        AddFile("catalogs/characters", R"(
_modelFree: {Model: characters/base}
_modelFreeBase: {Model: characters/base}
_listCharacters:
  - {ID: 1, Name: First, Model: characters/base, Avatar: {model: characters/base}}
  - {ID: 3, Name: Third, Model: characters/base, Avatar: {model: characters/base}}
  - {ID: 4, Name: ForSale, Model: characters/base, Avatar: {model: characters/base}, BuyType: Coin, Coin: 10})");
        Load("- use: game/sandbox");
        Wait(settleTime);
    }

    static float Fill() { return Find<Image>("LevelBar/Fill").FillAmount(); }
    static bool AreEnemiesPaused() { return EventPauseEnemies::e().IsPause; }
    static const Asset<Picture>& Face() { return Find<Image>("LevelBar/Current/Frame/Face").Sprite(); }
    static bool IsRewardOpen() { return !Interface::TappableButtons("UIRewardLevelUp.ClosePopupReward").empty(); }
};

TEST_F(ProgressScreensTest, TheEnemiesWaitFromALevelUpUntilItsRewardIsClosed) {
    LoadLevel();
    EventDead::Trigger(25);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(Fill(), 0.25f);
    EXPECT_TRUE(Shows("25/100"));

    // 25 + 75 meets the first requirement of 100. The two waits enclose the popup's opening, which
    // must fall between 1.4 s and 1.6 s after the kill.
    EventDead::Trigger(75);
    Wait(1.4f);
    EXPECT_TRUE(Shows("Lv. 1"));
    EXPECT_FALSE(IsRewardOpen());
    Wait(0.2f);
    EXPECT_TRUE(Shows("First"));
    EXPECT_TRUE(AreEnemiesPaused());

    // A kill behind the popup is not undone when it closes.
    EventDead::Trigger(100);
    Wait(1);
    ASSERT_TRUE(Tap("UIRewardLevelUp.ClosePopupReward"));
    EXPECT_FALSE(AreEnemiesPaused());
    Wait(1);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);

    // Completes the 200. No character has ID 2, so this level-up neither pauses the enemies nor
    // opens a popup.
    EventDead::Trigger(100);
    Wait(0.6f);
    EXPECT_TRUE(Shows("Lv. 2"));
    EXPECT_FALSE(AreEnemiesPaused()) << "this level has no reward to wait for";
    Wait(2);
    EXPECT_FALSE(IsRewardOpen());
}

TEST_F(ProgressScreensTest, TheRewardComesWheneverTheBarIsHidden) {
    // Before the level-up, while the bar runs full, and in the wait for the popup.
    for (const float hideAfter : {-1.f, 0.2f, 1.f}) {
        SCOPED_TRACE(hideAfter);
        Pref::SetLevel(0);
        LoadLevel();
        if (hideAfter < 0) Gui().ActiveLevelBar(false);
        EventDead::Trigger(100);
        Wait(std::abs(hideAfter));
        Gui().ActiveLevelBar(false);
        Wait(2);
        Gui().ActiveLevelBar(true);

        ASSERT_TRUE(WaitUntil(IsRewardOpen, 2));
        PressKey(Key::Escape);
        EXPECT_FALSE(AreEnemiesPaused());
        // The reward must not come a second time when the bar is back and has caught up.
        EXPECT_FALSE(WaitUntil(IsRewardOpen, 3));
    }
}

TEST_F(ProgressScreensTest, ALevelUpBeforeTheBarIsFirstDrawnIsRewardedToo) {
    LoadLevel(0.1f);
    EventDead::Trigger(100);
    EXPECT_TRUE(WaitUntil(IsRewardOpen, 2));
}

TEST_F(ProgressScreensTest, TheEnemiesPauseEndsWithTheScene) {
    LoadLevel();
    EventDead::Trigger(100);
    Wait(1);
    // Loads anew while the popup is still pending. The pause is kept in an event that is reached
    // statically, so it has to be lifted explicitly, and the old popup must not open in the new
    // scene.
    LoadLevel(0.1f);
    EXPECT_FALSE(AreEnemiesPaused());
    EXPECT_FALSE(WaitUntil(IsRewardOpen, 3));
}

TEST_F(ProgressScreensTest, TheEnemiesWaitForTheInterstitialAfterTheReward) {
    RestartWithConfig(R"({"ad_config": {"IsShowInter": true, "MaxClickFull": 9},
                          "inter_config": {"IsShowPopupLevelUp": true}})");
    LoadLevel();
    EventDead::Trigger(100);
    ASSERT_TRUE(WaitUntil(IsRewardOpen, 2));
    PressKey(Key::Return);
    Frames(2);
    // Closing the reward is not enough here: the pause has to last until the interstitial has gone
    // too.
    EXPECT_TRUE(AreEnemiesPaused());
    CloseAdAfter(1);
    EXPECT_FALSE(AreEnemiesPaused());
    EXPECT_FALSE(IsRewardOpen());
}

TEST_F(ProgressScreensTest, TheBarIsFullPastTheLastLevelAndWhenNothingIsRequired) {
    // Three requirements make 3 the last level. The bar then measures against the last one, 2000,
    // and 2500 must not fill it beyond 1.
    Pref::SetLevel(3);
    LoadLevel();
    EventDead::Trigger(2500);
    Wait(0.6f);
    EXPECT_TRUE(Shows("Lv. Max"));
    EXPECT_TRUE(Shows("2.5K/2K"));
    EXPECT_EQ(Fill(), 1);

    // With 0 of 0 required there is no ratio to compute, and the bar has to be full instead.
    Find<UILevelBar>("LevelBar").UpdateProgress(3, 9, 0, 0);
    Wait(1.2f);
    EXPECT_EQ(Fill(), 1);
}

TEST_F(ProgressScreensTest, TheNextLevelsCharacterShowsOnlyWhereALevelGrantsIt) {
    // The slot looks one level ahead: from 2 it finds character 3, from 1 it finds none with ID 2,
    // and from 3 there is no further level, although ID 4 exists for sale.
    for (const auto& [level, text, isNextShown] :
         {std::tuple(1, "Lv. 1", false), std::tuple(2, "Lv. 2", true), std::tuple(3, "Lv. 3", false)}) {
        SCOPED_TRACE(level);
        Pref::SetLevel(level);
        LoadLevel();
        EXPECT_TRUE(Shows(text));
        EXPECT_EQ(Find("LevelBar/Next").IsActive(), isNextShown);
    }
}

TEST_F(ProgressScreensTest, ALevelUpShowsTheNewLevelAndItsCharacterAtOnceWhileTheBarRunsFull) {
    LoadLevel();
    // Taken as a copy, because Face() returns a reference to the sprite that the level-up is about
    // to replace.
    const Asset<Picture> before = Face();
    EventDead::Trigger(50);
    Wait(0.6f);
    EventDead::Trigger(50);
    // The fill is still on its way from 0.5 to 1, while the text and the face must already have
    // changed.
    Wait(0.2f);
    EXPECT_GT(Fill(), 0.5f);
    EXPECT_LT(Fill(), 1);
    EXPECT_TRUE(Shows("Lv. 1"));
    EXPECT_EQ(Face(), DataManager::Instance().GetCharacterSprite(1));
    EXPECT_NE(Face(), before);
}

TEST_F(ProgressScreensTest, OnlyTheSlotOfTheNewPieceFlashes) {
    LoadLevel();
    const PiecesDataAsset& set = *PiecesManager::Instance().ListPiecesDataAsset.front();
    for (size_t piece = 0; piece < 2; ++piece) {
        SCOPED_TRACE(piece);
        EventReceivePieces::Trigger(set.ListPiecesData[piece].Get());
        Wait(0.3f);
        std::vector<bool> flashes;
        for (SceneObject* slot : Find("PieceFound/Plate/Slots").Children())
            flashes.push_back(slot->IsActiveSelf() && slot->Find("Flash")->IsActiveSelf());
        // Brings the slots to the number of pieces in the set, so that the two lists can be
        // compared whole.
        flashes.resize(set.ListPiecesData.size());
        std::vector<bool> expected(set.ListPiecesData.size());
        expected[piece] = true;
        EXPECT_EQ(flashes, expected);
        // Lets the first display run out, so that its flash cannot be taken for that of the second
        // piece.
        Wait(2.5f);
    }
}

TEST_F(ProgressScreensTest, AStatIsRefusedOneCoinShortAndBoughtUpToItsMaximum) {
    LoadLevel();
    // The first upgrade costs 40, so 39 must change neither the stat nor the balance.
    GameManager::SetCurrentCoin(39);
    ASSERT_TRUE(Tap("GuiManager.ShowPopupUpgrade"));
    Frames(2);
    ASSERT_TRUE(Tap("UIUpgrade.ButtonUpgrade"));
    EXPECT_EQ(Store::GetInt("Health"), 0);
    EXPECT_EQ(GameManager::CurrentCoin(), 39);

    // 130 is exactly 40 + 90. After the first purchase the next price, 90, is shown; Return buys
    // that one as well, which leaves 0 coins, a Health of 70 and no button to tap.
    GameManager::SetCurrentCoin(130);
    ASSERT_TRUE(Tap("UIUpgrade.ButtonUpgrade"));
    EXPECT_TRUE(Shows("90"));
    PressKey(Key::Return);
    EXPECT_EQ(GameManager::CurrentCoin(), 0);
    EXPECT_EQ(Player().Get<CharacterData>()->GetStat(StatType::Health), 70);
    EXPECT_TRUE(Shows("Maximum"));
    EXPECT_TRUE(Shows("Level 2"));
    EXPECT_FALSE(Tap("UIUpgrade.ButtonUpgrade"));
}

}  // namespace
}  // namespace hop
