/*
 * Drives the toast and the loading view through small inline scenes, advancing frames and game
 * time by hand and then reading the visible texts. Toast messages arrive by event or from a Store
 * that cannot write its file. The loading view is judged by its percentage and by the scene that
 * is current once it has finished.
 */
#include <fstream>

#include "engine/store/Store.h"
#include "support/Controls.h"
#include "support/TestRun.h"
#include "toolkit/EventShowNotification.h"
#include "toolkit/LoadSceneStatic.h"

namespace hop {
namespace {

class ToastTest : public TestRun {};

TEST_F(ToastTest, ShowsOneMessageForTwoSecondsOfGameTime) {
    Load("[{Canvas: {}, children: [{use: kit/toast, name: Toast}]}]");
    EventShowNotification::Trigger("First");
    Wait(1.9f);
    EventShowNotification::Trigger("Second");
    // While the scale is 0, the three waited seconds do not age the message: 1.9 s before and 0.2
    // s after make 2.1 s, just past its limit. "Second" came while the toast was taken and must
    // not follow.
    Time::SetScale(0);
    Wait(3);
    EXPECT_TRUE(Shows("First"));
    Time::SetScale(1);
    Wait(0.2f);
    EXPECT_TRUE(Interface::VisibleTexts().empty());

    EventShowNotification::Trigger("Third");
    EXPECT_TRUE(Shows("Third"));
    Find("Toast").SetActive(false);
    Wait(3);
    Find("Toast").SetActive(true);
    Frames();
    EXPECT_TRUE(Interface::VisibleTexts().empty()) << "a view that was off does not keep its message for good";
}

TEST_F(ToastTest, SaysOnceWhenTheGameCannotSaveAsSoonAsTheToastIsFree) {
    const std::filesystem::path aFile = DataFolder() / "a-file";
    std::ofstream(aFile) << "";
    const std::function<void()> refusals[] = {
        [&] { std::filesystem::create_directory(DataFolder() / "save.db-journal"); },
        [&] {
            _options.Engine.DataFolder = aFile;
            Restart();
        },
    };
    for (const auto& refuse : refusals) {
        refuse();
        Load("[{Canvas: {}, children: [{use: kit/toast, name: Toast}]}]");
        EventShowNotification::Trigger("Busy");
        int told = 0;
        bool wasShown = false;
        for (int coins = 0; coins < 600; ++coins) {
            Store::SetInt("coins", coins);
            Store::Flush();
            Frames();
            const bool isShown = Shows("Your progress cannot be saved!");
            // Counts only the step from hidden to shown, so a message that stays up for many
            // frames counts once, however many flushes fail meanwhile.
            told += isShown && !wasShown ? 1 : 0;
            wasShown = isShown;
        }
        EXPECT_EQ(told, 1);
        EXPECT_EQ(Store::GetInt("coins"), 599);
    }
    EXPECT_EQ(Logged("Cannot save, but will keep trying"), 2);
}

class LoadingViewTest : public TestRun {};

TEST_F(LoadingViewTest, LoadsTheRememberedScene) {
    const std::string_view view = R"(
- Canvas: {}
  children: [{use: kit/bar, UILoadingScene: {_txtProgress: Label, _imgFill: Fill}}])";
    AddFile("scenes/DefaultScene", "[]");
    AddFile("scenes/Other", "[]");
    Load(view);
    Frames();
    EXPECT_TRUE(Shows("0%"));
    EXPECT_TRUE(WaitUntil([] { return Scene::Name() == "DefaultScene"; }));

    LoadSceneStatic::Load("Other");
    Frames();
    EXPECT_EQ(Scene::Name(), "Other");
    // Only the view is loaded here, so "Other" can come from nothing but what the earlier load
    // left behind.
    Load(view);
    EXPECT_TRUE(WaitUntil([] { return Scene::Name() == "Other"; }));
}

}  // namespace
}  // namespace hop
