/*
 * Exercises the popup queue of GuiManager, and with it the clock, the coin bar, the tutorial hint,
 * the boss bars and the frame-rate display. Popups enter the queue through the manager's own
 * methods or as bare objects through IEShowPopup, and open after a short delay once nothing is
 * ahead of them. Closing one must open the next or bring the board back, which the fixture reads
 * as a string of active names. The tables of closing ways reload the course for every entry, so
 * each starts with a fresh queue.
 */
#include "engine/store/Store.h"
#include "game/events/GameEvents.h"
#include "level/pickups/BoosterType.h"
#include "player/HealthBar.h"
#include "support/FlowRun.h"
#include "ui/hud/HudWidgets.h"

namespace hop {
namespace {

constexpr std::string_view kEveryInterstitial = R"({
    "ad_config": {"IsShowInter": true, "MaxClickFull": 9, "MaxClickVideo": 9},
    "inter_config": {"IsShowPopupCheckpoint": true}})";

class GuiManagerTest : public FlowRun {
protected:
    /// The names of what is open, of the board and the popups.
    static std::string Open() {
        // The names are joined without a separator, the board first. Comparing with "Second" alone
        // therefore also proves that the board is hidden and that no other popup is open.
        std::string names = Find("Board").IsActive() ? "Board" : "";
        for (const SceneObject* popup : Find("Popups").Children()) {
            if (popup->IsActive()) names += popup->Name();
        }
        return names;
    }

    /// Adds a bare popup to the queue.
    static void Queue(std::string name) {
        SceneObject& popup = SceneObject::Create(std::move(name), &Find("Popups"));
        // It has to start hidden, or it would count as open before its turn in the queue has come.
        popup.SetActive(false);
        Gui().Start(Gui().IEShowPopup(&popup, 0));
    }

    void LoadWithInterstitials() {
        RestartWithConfig(kEveryInterstitial);
        LoadCourse();
    }
};

TEST_F(GuiManagerTest, PopupsOpenOneAtATimeAndOnlyTheLastBringsTheBoardBack) {
    LoadCourse();
    Gui().ShowRipGUI();
    // The null entry sits between two real ones, so the queue has to pass over it to reach
    // "Second".
    Gui().Start(Gui().IEShowPopup(nullptr, 0));
    Queue("Second");
    EXPECT_EQ(Open(), "");
    Wait(0.3f);
    EXPECT_EQ(Open(), "Caught");

    Gui().ButtonReplayFromDeadPopup();
    Wait(0.1f);
    EXPECT_EQ(Open(), "");
    Wait(0.2f);
    EXPECT_EQ(Open(), "Second");

    // A bare popup has no button that closes it, so the test hides it and calls ShowBoardIngame
    // itself to move the queue on.
    Find("Second").SetActive(false);
    Gui().ShowBoardIngame();
    EXPECT_EQ(Open(), "Board");

    // A popup that is not there would never close, and the board would stay hidden.
    Gui().Start(Gui().IEShowPopup(nullptr, 0));
    Wait(0.3f);
    EXPECT_EQ(Open(), "Board");
}

TEST_F(GuiManagerTest, EveryWayOfClosingAPopupHandsTheQueueOnOnce) {
    // Each entry pairs the method that opens a popup with the button that closes it. An empty name
    // means that nothing is tapped and the popup has to end by itself during the long wait below.
    const std::pair<void (GuiManager::*)(), std::string_view> ways[] = {
        {&GuiManager::ShowReviveCheckpointGUI, "ButtonReviveCheckPoint"},
        {&GuiManager::ShowReviveCheckpointGUI, "ButtonNoThankRevive"},
        {&GuiManager::ShowSkipCheckpointGUI, "ButtonSkipCheckPoint"},
        {&GuiManager::ShowSkipCheckpointGUI, "ButtonNoThank"},
        {&GuiManager::ShowRipGUI, "ButtonReplayFromDeadPopup"},
        {&GuiManager::ShowJetpackGUI, "ButtonUseJetpackPopup"},
        {&GuiManager::ShowJetpackGUI, "ButtonNoThankJetpackPopup"},
        {&GuiManager::ShowJetpackGUI, ""},
        {&GuiManager::ShowCheckPointPopup, "ContinueCheckPointPopup"},
        {&GuiManager::ShowCheckPointPopup, ""},
    };
    // Coarser frames keep the long waits cheap: 7 s take 140 frames of 0.05 s.
    _frameTime = 0.05f;
    for (const bool hasInterstitials : {false, true}) {
        if (hasInterstitials) LoadWithInterstitials();
        for (const auto& [show, button] : ways) {
            SCOPED_TRACE(Format("'{}', interstitials: {}", button, hasInterstitials));
            LoadCourse();
            (Gui().*show)();
            // Two popups wait behind the tested one, so that a queue handed on twice would show:
            // "Next" would no longer be the only one open.
            Queue("Next");
            Queue("Last");
            Wait(0.5f);
            if (!button.empty()) {
                ASSERT_TRUE(Tap(Format("GuiManager.{}", button)));
            }
            Frames(2);
            if (Ad()) CloseAdAfter(3.1f);
            // Long enough for any countdown to run out, also one that should have stopped.
            Wait(7);
            EXPECT_EQ(Open(), "Next");
            EXPECT_EQ(Time::Scale(), 1);
        }
    }
}

TEST_F(GuiManagerTest, EveryWayOfLeavingAShopOrAnOfferHandsTheQueueOnOnce) {
    const Action shop = [] { Gui().ShowPopupShop(); };
    const Action settings = [] { Gui().ShowSettings(); };
    const Action rating = [] { Gui().ShowRateUS(); };
    const Action booster = [] { Gui().ShowPopupGetBooster(BoosterType::Magnet); };
    const Action character = [] { Gui().ShowBuyItem(0, {}); };
    const std::pair<Action, Key> ways[] = {
        {shop, Key::Escape},    {settings, Key::Escape},  {settings, Key::Return},
        {rating, Key::Escape},  {rating, Key::Return},    {booster, Key::Escape},
        {booster, Key::Return}, {character, Key::Escape}, {character, Key::Return},
    };
    _frameTime = 0.05f;
    RestartWithConfig(R"({
        "ad_config": {"IsShowInter": true, "MaxClickFull": 99, "MaxClickVideo": 99},
        "inter_config": {"IsShowCloseShop": true, "IsShowClosePopupBuyBooster": true}})");
    for (const auto& way : ways) {
        // The pointer difference is the index of the entry, which identifies a failing case
        // because an Action has no name to print.
        SCOPED_TRACE(&way - ways);
        LoadCourse();
        way.first();
        Queue("Next");
        Queue("Last");
        Wait(0.5f);
        PressKey(way.second);
        Frames(2);
        while (Ad()) CloseAdAfter(3.1f);
        Wait(1);
        EXPECT_EQ(Open(), "Next");
    }
}

TEST_F(GuiManagerTest, ARewardedReviveSparesOneInterstitial) {
    LoadWithInterstitials();
    Gui().ShowReviveCheckpointGUI();
    Wait(0.3f);
    ASSERT_TRUE(Tap("GuiManager.ButtonReviveCheckPoint"));
    WatchAd();

    // The first checkpoint after the rewarded revive passes without an ad, the second one shows it
    // again. The order of the two values is the test.
    for (const bool isAdExpected : {false, true}) {
        Gui().ShowCheckPointPopup();
        Wait(0.3f);
        ASSERT_TRUE(Tap("GuiManager.ContinueCheckPointPopup"));
        Frames(2);
        EXPECT_EQ(Ad() != nullptr, isAdExpected);
    }
}

TEST_F(GuiManagerTest, TheClockGoesOnFromItsSaveAndStandsStillWithTheGame) {
    // The fraction is cut off, not rounded: 3599.5 would otherwise already read as an hour. From
    // 3600 on, the hours are put in front.
    EXPECT_EQ(GuiManager::FormatTime(3599.5f), "59:59");
    EXPECT_EQ(GuiManager::FormatTime(3600), "01:00:00");

    Store::SetFloat("Time_play", 58.5f);
    LoadCourse();
    // Loading the course lets the clock run on by about 0.6 s, so the saved 58.5 already reads
    // 00:59. The four seconds behind the popup then add next to nothing, and the second after it
    // leads to 60.
    EXPECT_TRUE(Shows("00:59"));
    Gui().ShowJetpackGUI();
    Wait(4);
    EXPECT_NEAR(Gui().PlayTime, 59.1, 0.1);
    Gui().ButtonNoThankJetpackPopup();
    Wait(1);
    EXPECT_NEAR(Store::GetFloat("Time_play"), 60, 0.05);
}

TEST_F(GuiManagerTest, TheCoinBarCountsUpButNeverEndsOnAnOldBalance) {
    Store::SetInt("KEY_COIN", 100);
    LoadCourse();
    EXPECT_TRUE(Shows("100"));
    Game().AddCoin(50);
    // Partway through the count from 100 to 150, neither end of it may be on display.
    Wait(0.2f);
    EXPECT_FALSE(Shows("100") || Shows("150"));

    // Hides the bar in the middle of its count and changes the balance behind it. On its return it
    // must show 30 rather than go on to 150, and the pulse must not leave it enlarged.
    Gui().ShowUI(false);
    GameManager::SetCurrentCoin(30);
    Wait(1);
    Gui().ShowUI(true);
    EXPECT_TRUE(Shows("30"));
    EXPECT_EQ(Find("Status/Coins").LocalScale().x, 1);
}

TEST_F(GuiManagerTest, TheTutorialsSlowMotionEndsWithItsButtonOrTheLevel) {
    const Action endings[] = {
        [] { PressKey(Key::E); },
        [this] {
            // Behind a popup it waits for the board, and so its button, to come back.
            Gui().ShowSettings();
            Wait(0.2f);
            EXPECT_EQ(Time::Scale(), 0.2f);
            Gui().ButtonCloseSettings();
            Frames(2);
            EXPECT_TRUE(Shows("Press!"));
            PressKey(Key::E);
        },
        [this] { LoadCourse(); },
    };
    for (const Action& end : endings) {
        LoadCourse();
        EventChangeBtnMultiTask::Trigger(ButtonType::Glinder);
        EventActiveTutorialInteractButton::Trigger();
        EXPECT_EQ(Time::Scale(), 0.2f);
        EXPECT_TRUE(Shows("Press!"));
        end();
        EXPECT_EQ(Time::Scale(), 1);
        // Asks for the hint's own flag, since IsActive would also be false if merely a parent were
        // hidden.
        EXPECT_FALSE(Find("Controls/Hint").IsActiveSelf());
    }
}

TEST_F(GuiManagerTest, BossBarsAreLentOutAgainAndTheFrameRateSettles) {
    LoadCourse("- {Canvas: {}, children: [{use: hud/parts/frame-rate}]}");
    UIHealthController& bars = UIHealthController::Instance();
    HealthBar* first = bars.GetHealthBar();
    EXPECT_NE(bars.GetHealthBar(), first);
    // Switching a bar's object off is what gives it back; the next request must return that same
    // bar.
    first->Object().SetActive(false);
    EXPECT_EQ(bars.GetHealthBar(), first);

    // 1 / 0.0164 is about 60.98, so the display has to round to reach 61; cutting the fraction off
    // would give 60.
    _frameTime = 0.0164f;
    Wait(2);
    EXPECT_TRUE(Shows("61 FPS"));
}

}  // namespace
}  // namespace hop
