/*
 * Drives GameManager through whole levels: checkpoints, skips, boosters, rewards and the saves
 * behind them. Most tests put a value in the store, load a course and then read the outcome from
 * the player's position, the coin balance, the sections shown or the logged analytics. The course
 * used here has checkpoints up to number 5, and each new one pays 20 coins, which is where many of
 * the expected numbers come from. The store and the coin pools outlive a load, so a second
 * LoadCourse within a test continues from what the first one left.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "game/data/PiecesCatalog.h"
#include "game/events/GameEvents.h"
#include "level/pickups/CoinType.h"
#include "player/CharacterData.h"
#include "support/FlowRun.h"

namespace hop {
namespace {

using testing::Contains;
using testing::HasSubstr;

class GameManagerTest : public FlowRun {
protected:
    /// The numbers of the sections that are switched on.
    static std::string Shown() {
        std::string shown;
        for (const SceneObject* section : Find("Course").Children()) {
            // Takes only the last character of the name, so the result is readable as long as
            // section numbers have one digit. Sections 3, 4 and 5 give "345", in the order of the
            // children.
            if (section->IsActive()) shown += section->Name().back();
        }
        return shown;
    }

    // Checkpoints stand 20 apart along z, so this also tells which one the player is at: 40 is
    // checkpoint 2 and 100 is checkpoint 5.
    static float PlayerZ() { return Player().Object().Position().z; }
};

TEST_F(GameManagerTest, ANewCheckpointSavesPaysAndReportsOnce) {
    Store::SetInt("CHECK_POINTIngame1", 2);
    LoadCourse("", "Ingame1");
    EXPECT_NEAR(PlayerZ(), 40, 0.01);
    // A checkpoint shows its own section, one before it and two after it, as far as the course has
    // them: 2 gives "1234" and 4 gives "345".
    EXPECT_EQ(Shown(), "1234");
    EXPECT_EQ(GameManager::CurrentCoin(), 0);

    Game().CoinClaimInLevel = 7;
    // Jumps from 2 to 4 without touching 3. The report closes level_1_2 and opens level_1_4, and
    // the balance checked below is a single payment of 20, not one for each checkpoint passed.
    Reach(4);
    EXPECT_EQ(Store::GetInt("CHECK_POINTIngame1"), 4);
    EXPECT_EQ(Shown(), "345");
    EXPECT_EQ(Game().CoinClaimInLevel, 0);
    EXPECT_THAT(Lines("analytics.jsonl"), Contains(AllOf(HasSubstr("level_passed"), HasSubstr("level_1_2"))).Times(1));
    EXPECT_THAT(Lines("analytics.jsonl"), Contains(AllOf(HasSubstr("level_start"), HasSubstr("level_1_4"))).Times(1));

    // Going back changes only what is shown.
    Reach(3);
    EXPECT_EQ(Shown(), "2345");
    // The saved checkpoint does not follow the player back to 3, and the marker stays at 4 * 20 =
    // 80.
    EXPECT_EQ(Game()._currentCheckPointIndex(), 4);
    EXPECT_EQ(Find("SavedMarker").Position().z, 80);
    EXPECT_EQ(GameManager::CurrentCoin(), 20);
    EXPECT_EQ(Device::Requested().Vibrations, 1);
}

TEST_F(GameManagerTest, WhateverOrderTheCheckpointsAreTouchedInTheSectionsAroundThePlayerShow) {
    Store::SetInt("CHECK_POINTIngame", 4);
    LoadCourse();
    // Back over two, on again past the saved one, and back once more.
    for (const auto& [checkPoint, shown] : {std::pair(3, "2345"), std::pair(2, "1234"), std::pair(3, "2345"),
                                            std::pair(4, "345"), std::pair(5, "45"), std::pair(4, "345")}) {
        Reach(checkPoint);
        EXPECT_EQ(Shown(), shown) << "at checkpoint " << checkPoint;
    }
    EXPECT_EQ(Game()._currentCheckPointIndex(), 5);
    // Only checkpoint 5 lies beyond the saved 4, so six touches earn one payment.
    EXPECT_EQ(GameManager::CurrentCoin(), 20);
}

TEST_F(GameManagerTest, HostileSavesAreClamped) {
    // A save below the range leads to checkpoint 0 at z 0, one above it to the last, 5, at z 100.
    // SetPoint has to limit its argument in the same way, hence the second check.
    for (const auto& [saved, z] : {std::pair(-4, 0), std::pair(INT_MAX, 100)}) {
        Store::SetInt("CHECK_POINTIngame", saved);
        LoadCourse();
        EXPECT_NEAR(PlayerZ(), z, 0.01) << saved;
        Game().SetPoint(saved);
        EXPECT_NEAR(PlayerZ(), z, 0.01) << saved;
    }
    // Adding 5 here would pass the largest int. The balance has to stop at 2147483647 instead of
    // wrapping round to a negative number.
    GameManager::SetCurrentCoin(INT_MAX - 1);
    Game().AddCoin(5);
    Wait(0.6f);
    EXPECT_TRUE(Shows("2147483647"));
}

TEST_F(GameManagerTest, ACourseThatCannotBePlayedIsAContentError) {
    EXPECT_THAT(FaultOf("[{use: game/level}, {name: Course}]"), HasSubstr("at least one checkpoint"));
    // The course has a single checkpoint, which is number 0, so a list that names 1 points at
    // nothing.
    EXPECT_THAT(FaultOf("[{use: game/level}, {name: Course, CheckPoint: {_listIndexCheckpoint: [1]}}]"),
                HasSubstr("lists checkpoint 1"));
    // Sections that the course's order would never switch on, or a checkpoint that stands in another's place.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[{name: Course, children: [{name: A, Map: {}, children: [{CheckPoint: {_showMaps: [~B]}}]}, {name: B, Map: "
         "{}}]}]",
         "does not show /Course/A, the section it stands in"},
        {"[{name: Course, children: [{name: A, Map: {}, children: [{CheckPoint: {_showMaps: [..]}}]}, {name: B, Map: "
         "{}}]}]",
         "no checkpoint shows /Course/B"},
        {"[{name: Course, children: [{CheckPoint: {_listIndexCheckpoint: [0, 1]}}, {CheckPoint: {_listIndexCheckpoint: "
         "[0]}}]}]",
         "is checkpoint 1 of the course, but keeps only others on"},
    };
    for (const auto& [course, complaint] : cases) {
        // Cuts the outer brackets off the flow list, so that its one item can follow the level as
        // a block item: "[{name: Course}]" becomes "- {name: Course}".
        EXPECT_THAT(FaultOf("- {use: game/level}\n- " + course.substr(1, course.size() - 2)), HasSubstr(complaint));
    }
}

TEST_F(GameManagerTest, ASkipPastTheLastCheckpointLeavesTheLevelOrEndsTheGame) {
    // Ingame2 has no level after it, so the skip ends the game and saves no level. This half has
    // to run first, because the second half writes MAP.
    Store::SetInt("CHECK_POINTIngame2", 5);
    LoadCourse("", "Ingame2");
    Game().BtnTeleport();
    EXPECT_TRUE(Find("Ending").IsActive());
    EXPECT_FALSE(Store::Has("MAP"));

    Store::SetInt("CHECK_POINTIngame", 5);
    LoadCourse();
    Game().BtnTeleport();
    Frames();
    EXPECT_EQ(Scene::Name(), "Ingame1");
    EXPECT_EQ(Store::GetInt("MAP"), 1);
}

TEST_F(GameManagerTest, ASkipPaysForTheNextCheckpointAndShowsItsPopupThenTheRatingThere) {
    RestartWithConfig(R"({"level_show_rate": 2})");
    StartServices();
    Store::SetInt("CHECK_POINTIngame", 1);
    LoadCourse();
    // The saved checkpoint is 1 and the rate is 2, so the skip to 2 brings up the rating and the
    // skip to 3 does not. The balance is 20 after the first skip and 40 after the second.
    for (const auto& [checkPoint, isRated] : {std::pair(2, true), std::pair(3, false)}) {
        SCOPED_TRACE(checkPoint);
        Game().BtnTeleport();
        EXPECT_EQ(Game()._currentCheckPointIndex(), checkPoint);
        EXPECT_NEAR(PlayerZ(), 20.f * static_cast<float>(checkPoint), 0.01);
        EXPECT_EQ(GameManager::CurrentCoin(), 20 * (checkPoint - 1));

        ASSERT_TRUE(WaitUntil([] { return Find("Popups/CheckpointReached").IsActive(); }, 2));
        ASSERT_TRUE(Tap("GuiManager.ContinueCheckPointPopup"));
        Wait(1);
        EXPECT_EQ(Find("Popups/Rating").IsActive(), isRated);
        if (isRated) {
            // Closes the rating by hand and brings the game board back, so that the next skip
            // starts from ordinary play.
            Find("Popups/Rating").SetActive(false);
            Gui().ShowBoardIngame();
        }
    }
}

TEST_F(GameManagerTest, ATeleportHidesThePlayerOnTheWay) {
    LoadCourse("- {name: There, at: [15, 0, 9]}");
    Game().Teleport(&Find("There"));
    // The two waits put the return of the player between 1.4 and 1.6 seconds after the call.
    Wait(1.4f);
    EXPECT_FALSE(Player().Object().IsActive());
    Wait(0.2f);
    EXPECT_TRUE(Player().Object().IsActive());
    EXPECT_NEAR(PlayerZ(), 9, 0.01);
}

TEST_F(GameManagerTest, AGrantExtendsABoosterAndItsButtonRestartsIt) {
    LoadCourse();
    const float time = Game().DoubleCoinTime();
    _frameTime = 0.1f;
    Game().CoinBonus();
    Game().CoinBonus();
    // One grant would have run out after half of this wait's last third began; two add up to twice
    // the time, so the booster is still on and the checkpoint pays 20 * 2 = 40.
    Wait(time * 1.5f);
    Reach(1);
    EXPECT_EQ(GameManager::CurrentCoin(), 40);

    // About half a booster time is left at this tap. If the button added to it, the mark would
    // stay for about one and a half times; a restart ends it after one, which the checks a second
    // before and a second after that moment tell apart.
    ASSERT_TRUE(Tap("GameManager.BtnCoinBonus"));
    WatchAd();
    Wait(time - 1);
    EXPECT_TRUE(Find("Coins/Double").IsActive());
    Wait(2);
    EXPECT_EQ(Game().BonusCoin(), 1);
    EXPECT_FALSE(Find("Coins/Double").IsActive());
}

TEST_F(GameManagerTest, EachBoosterButtonGrantsItsOwnBooster) {
    LoadCourse();
    // Pairs each button with a check of its effect. The checks capture nothing, so they fit in
    // plain function pointers.
    const std::pair<std::string_view, bool (*)()> buttons[] = {
        {"BtnSpeedAds", [] { return Player().IsSpeedBonusAds(); }},
        {"BtnShield", [] { return Player().IsShield(); }},
        {"BtnExpBonus", [] { return Game().BonusExp() == 2; }},
        {"BtnAtkBonus", [] { return Game().BonusAtk() == 2; }},
        {"BtnMagnet", [] { return Game().DistanceMagnetCoin() == 20; }},
        {"BtnJetPack", [] { return !Game().CanStartJetpack(); }},
        {"BtnLevelUp",
         [] {
             return Pref::Level() == 1 && Pref::Skin() == 1 && DataManager::Instance().GetCharacterData(1)->IsActive();
         }},
    };
    for (const auto& [button, isGranted] : buttons) {
        ASSERT_TRUE(Tap(Format("GameManager.{}", button)));
        // The tap alone must grant nothing; the effect may come only after the ad has been
        // watched.
        EXPECT_FALSE(isGranted()) << button;
        WatchAd();
        EXPECT_TRUE(isGranted()) << button;
    }

    // What is running already, or cannot be had, costs no ad.
    Game().BtnSpeedAds();
    Game().BtnShield();
    Game().BtnJetPack();
    while (Player().Get<CharacterData>()->IsCanUpgradeLevel()) Player().Get<CharacterData>()->ForceLevel();
    Game().BtnLevelUp();
    // Gives an ad the frames to appear before its absence is checked. The boosters granted in the
    // loop are still running here, and the level has been raised as far as it goes.
    Frames(2);
    EXPECT_FALSE(Ad());
    EXPECT_TRUE(Shows("Level Max"));
}

TEST_F(GameManagerTest, BoosterMarksAndThrownCoinsStayBehindWithTheirLevel) {
    LoadCourse();
    Game().CoinBonus();
    Game().ExpBonus();
    // An amount of 2.5 at 1 a coin is rounded up to three coins.
    DataManager::Instance().SpawnCoins({10, 1, 0}, 2.5f, CoinType::Normal, 1);
    // The pool belongs to DataManager and not to the level, so this reference stays good across
    // the load below.
    const auto& coins = DataManager::Instance().Pools[CoinType::Normal];
    ASSERT_EQ(std::ranges::count_if(coins, &SceneObject::IsActive, &Ref<SceneObject>::Get), 3);

    LoadCourse();
    EXPECT_FALSE(Find("Coins/Double").IsActive());
    EXPECT_FALSE(EventShowIconDoubleExp::e().Show);
    EXPECT_EQ(std::ranges::count_if(coins, &SceneObject::IsActive, &Ref<SceneObject>::Get), 0);

    DataManager::Instance().SpawnCoins({10, 1, 0}, 4, CoinType::Normal, 1);
    // The three coins put away by the load are used again and one is added. Without that reuse the
    // pool would hold seven.
    EXPECT_EQ(coins.size(), 4);
}

TEST_F(GameManagerTest, ASetOfPiecesPaysOnlyItsFirstClaim) {
    LoadCourse();
    const Asset<PiecesDataAsset> set = PiecesManager::Instance().GetPieces(0);
    Game().CoinBonus();
    set->SetIsClaim(true);
    set->SetIsClaim(true);
    // The factor 2 comes from the coin booster. A second payment would make it 4.
    EXPECT_EQ(GameManager::CurrentCoin(), set->Reward * 2);
}

TEST_F(GameManagerTest, TheEggGuideShowsFromAHundredCoinsUntilItHasBeenFollowed) {
    const auto isGuidedWith = [this](int coins) {
        LoadCourse();
        GameManager::SetCurrentCoin(coins);
        Game().CheckTurotialGacha();
        return Game().IsShowTutorialGacha();
    };
    EXPECT_FALSE(isGuidedWith(99));
    EXPECT_TRUE(isGuidedWith(100));
    // Marks the guide as followed. The mark has to survive the restart, after which even 100 coins
    // no longer bring the guide up.
    Game().SetIsShowTutorialGacha(false);
    Restart();
    EXPECT_FALSE(isGuidedWith(100));
}

}  // namespace
}  // namespace hop
