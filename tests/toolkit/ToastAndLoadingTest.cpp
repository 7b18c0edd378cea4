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
    Load(view);
    EXPECT_TRUE(WaitUntil([] { return Scene::Name() == "Other"; }));
}

}  // namespace
}  // namespace hop
