/*
 * Measures the real interface at several screen sizes. One test walks through the board, the shops
 * and the popups by tapping, and at each stop checks that every tappable button is large enough,
 * inside the screen and clear of the banner's place. The other collects the visible graphics of
 * the board and reports pairs of different widgets that overlap, at rest and at steps through a
 * coin pulse. The walk depends on its order: each screen must be left before the next one can be
 * reached.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Widget.h"
#include "level/pickups/BoosterType.h"
#include "support/FlowRun.h"

namespace hop {
namespace {

// At a height of 720 the shorter side of a button must measure at least 50.4, at 768 at least
// 53.76.
constexpr float kLeastTarget = 0.07f;  ///< Of the screen's height.

class LayoutTest : public FlowRun {
protected:
    /// The banner stays off, since buttons beneath it would not count as tappable.
    void LoadLevel() {
        LoadCourse("- {use: services/ads/banner, active: false}\n- {use: eggs/meadow-shop, at: [0, 0, 8]}");
        GameManager::SetCurrentCoin(1000);
    }

    /// Measures the buttons that can be tapped, once this one is among them.
    void Measure(std::string_view operation) {
        // A fatal assertion leaves only this helper, so after a failure here the calling walk
        // still goes on to its next step.
        ASSERT_TRUE(WaitUntil([&] { return !Interface::TappableButtons(operation).empty(); }, 3)) << operation;
        const Rect screen{{}, Engine::ScreenSize()};
        const Rect banner = PlacementOf(Find("BannerAd/Frame")).Bounds();
        // The banner is off but still has a placement. Were that rectangle empty, the overlap
        // check below would pass for every button.
        ASSERT_FALSE(banner.IsEmpty());
        for (const auto& [button, position] : Interface::TappableButtons()) {
            const Placement placement = PlacementOf(button->Object());
            const Rect area = placement.Bounds();
            // Buttons as tall as the screen are passed over, since they would necessarily fail the
            // banner and size rules meant for ordinary ones.
            if (area.Size().y >= screen.Size().y) continue;
            SCOPED_TRACE(
                Format("'{}' beside {} at {}x{}", button->Object().Name(), operation, screen.Max.x, screen.Max.y));
            EXPECT_GE(std::min(area.Size().x, area.Size().y), kLeastTarget * screen.Size().y);
            // The size above is taken from the whole button, while banner and screen edges are
            // tested against the part left by its clip, so a button scrolled half out of a list is
            // judged by what shows.
            const Rect shown = area.Within(placement.Clip);
            EXPECT_TRUE(shown.Within(banner).IsEmpty()) << "under the banner";
            EXPECT_TRUE(screen.Contains(shown.Min) && screen.Contains(shown.Max)) << "cut off";
        }
    }

    void TapAndMeasure(std::string_view tapped, std::string_view operation, size_t index = 0) {
        ASSERT_TRUE(Tap(tapped, index));
        Measure(operation);
    }

    void MeasureBoardAndShops() {
        Measure("UIButtonMultiTask.OnClick");
        TapAndMeasure("GuiManager.ShowPopupShop", "UIItemShop.ButtonClick");
        TapAndMeasure("UIButtonTab.ButtonSelect", "UIButtonItem.ButtonSelect", 1);
        TapAndMeasure("UIButtonTab.ButtonSelect", "UIItemShopCharacter.ButtonClick", 2);
        PressKey(Key::Escape);

        // The egg shop stands at 8 on the same axis, so this puts the player 2.5 in front of it,
        // where its button must appear.
        PutPlayerAt({0, 0, 5.5f});
        Measure("UIButtonOpenEgg.ButtonClick");
        TapAndMeasure("UIButtonOpenEgg.ButtonClick", "UIEggOpen.ButtonGetEggCoin");
        TapAndMeasure("UIEggOpen.ButtonGetEggCoin", "UIEggOpen.ButtonClickOpen");
        // ButtonClickOpen was only measured, not tapped, so these three presses do all the
        // knocking before the reward can be claimed.
        for (int knock = 0; knock < 3; ++knock) PressKey(Key::Return);
        Measure("UIEggOpen.ButtonClaimReward");
        for (int panel = 0; panel < 2; ++panel) PressKey(Key::Escape);

        TapAndMeasure("GuiManager.ShowPopupBag", "UIItemPet.ButtonUseItem");
        PressKey(Key::Escape);
        TapAndMeasure("GuiManager.HideBoardIngame", "SetActive");
        PressKey(Key::Escape);
    }

    /// Fails for every two plates, pictures or symbols of different widgets of the board that lie over one another.
    static void ExpectNothingOnTheBoardCovered(std::string_view when) {
        // A widget is a direct child of one of these containers. They are nested, so the list has
        // to name each level whose children count as separate widgets.
        const SceneObject* groups[] = {&Find("Board"),
                                       &Find("Board/Controls"),
                                       &Find("Board/Status"),
                                       &Find("Board/Menu"),
                                       &Find("Board/Menu/Screens"),
                                       &Find("Board/Boosters"),
                                       &Find("Board/Boosters/Rewards"),
                                       &Find("Board/Boosters/Moves")};
        const auto widgetOf = [&](const SceneObject& object) -> const SceneObject* {
            // Climbs from the object and stops at the nearest container: Board/Controls/X/Y
            // belongs to X, not to Controls, although Board is listed as well. Objects outside the
            // containers reach the root and give null.
            for (const SceneObject* piece = &object; piece->Parent(); piece = piece->Parent()) {
                if (std::ranges::find(groups, piece->Parent()) != std::end(groups)) return piece;
            }
            return nullptr;
        };
        struct Drawn {
            const SceneObject* Widget;
            const SceneObject* Piece;
            Rect Area;
        };
        std::vector<Drawn> drawn;
        const float screenHeight = Engine::ScreenSize().y;
        WalkCanvas(Find<Canvas>("Interface"), Pose::Animated, [&](SceneObject& object, const Placement& placement) {
            const SceneObject* widget = widgetOf(object);
            if (!widget || placement.Alpha <= 0) return;
            const Rect area = placement.Bounds().Within(placement.Clip);
            // Pieces that are clipped away cover nothing, and those as tall as the screen would
            // overlap everything.
            if (area.IsEmpty() || area.Size().y >= screenHeight) return;
            // Texts are left out: their rectangles are often wider than their letters.
            bool isShown = false;
            ForEachWidget(object, [&](const Widget& part) {
                const auto* graphic = dynamic_cast<const Graphic*>(&part);
                isShown = isShown || (graphic && !dynamic_cast<const Text*>(graphic) && graphic->Alpha() > 0);
            });
            if (isShown) drawn.push_back({widget, &object, area});
        });
        for (size_t i = 0; i < drawn.size(); ++i) {
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                // Pieces of the same widget may overlap, as a symbol does on its plate. Each pair
                // is compared once, and the message names the piece met later in the walk as the
                // covering one.
                if (drawn[i].Widget == drawn[j].Widget || drawn[i].Area.Within(drawn[j].Area).IsEmpty()) continue;
                ADD_FAILURE() << Format("{} covers {} {} at {}x{}", drawn[j].Piece->Path(), drawn[i].Piece->Path(),
                                        when, Engine::ScreenSize().x, Engine::ScreenSize().y);
            }
        }
    }

    void MeasurePopups() {
        // Each opener is paired with the button that closes its popup. That button is measured and
        // then tapped, so that the next popup does not have to wait behind this one.
        const std::pair<Action, std::string_view> popups[] = {
            {[] { Gui().ShowPopupUpgrade(); }, "GuiManager.ButtonCloseUpgradePopup"},
            {[] { Gui().ShowSettings(); }, "GuiManager.ButtonCloseSettings"},
            {[] { Gui().ShowRateUS(); }, "GuiManager.ShowBoardIngame"},
            {[] { Gui().ShowBuyItem(13, {}); }, "UIBuyCharacter.ButtonLater"},
            {[] { Gui().ShowPopupGetBooster(BoosterType::Magnet); }, "GuiManager.ButtonCloseGetBooster"},
            {[] { Gui().ShowJetpackGUI(); }, "GuiManager.ButtonNoThankJetpackPopup"},
            {[] { Gui().ShowCheckPointPopup(); }, "GuiManager.ContinueCheckPointPopup"},
            {[] { Gui().ShowReviveCheckpointGUI(); }, "GuiManager.ButtonNoThankRevive"},
            {[] { Gui().ShowSkipCheckpointGUI(); }, "GuiManager.ButtonNoThank"},
            {[] { Gui().ShowRipGUI(); }, "GuiManager.ButtonReplayFromDeadPopup"},
        };
        for (const auto& [show, close] : popups) {
            show();
            Measure(close);
            ASSERT_TRUE(Tap(close));
        }
        Gui().ButtonShowBuyCoin();
        Measure("UIBuyCoin.ButtonBuyCoinAds");
        PressKey(Key::Escape);
        // The end screen comes last because nothing here closes it; the next screen size starts
        // with a newly loaded level.
        Gui().ShowEndGame();
        Measure("GuiManager.RestartPlay");
    }
};

TEST_F(LayoutTest, EveryButtonIsLargeEnoughOnTheScreenAndClearOfTheBanner) {
    for (const Vector2& size : {Vector2(1280, 720), Vector2(1600, 720), Vector2(1024, 768)}) {
        // The size is set before loading, so the level is laid out for it from its first frame.
        Engine::Current().SetScreenSize(size);
        LoadLevel();
        MeasureBoardAndShops();
        MeasurePopups();
    }
}

TEST_F(LayoutTest, NothingOnTheBoardCoversAnythingWhileTheCoinsPulse) {
    for (const Vector2& size : {Vector2(1024, 768), Vector2(1280, 720), Vector2(1680, 720)}) {
        Engine::Current().SetScreenSize(size);
        LoadLevel();
        Game().CoinBonus();
        ExpectNothingOnTheBoardCovered("at rest");
        Game().AddCoin(5);
        // Samples the pulse at ten moments from 0.1 s to 1.0 s, as an overlap may exist only while
        // something is enlarged.
        for (int step = 1; step <= 10; ++step) {
            Wait(0.1f);
            ExpectNothingOnTheBoardCovered(Format("{:.1f} s into a pulse", 0.1f * static_cast<float>(step)));
        }
    }
}

}  // namespace
}  // namespace hop
