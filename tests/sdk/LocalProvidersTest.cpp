#include <gmock/gmock.h>

#include "engine/canvas/Interface.h"
#include "sdk/Sdk.h"
#include "services/Ads.h"
#include "support/ServicesRun.h"

namespace hop {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LocalProvidersTest : public ServicesRun {
protected:
    void Tap(Vector2 position) {
        for (const PointerPhase phase : {PointerPhase::Began, PointerPhase::Ended}) {
            Input::SendPointer({.Position = position, .Phase = phase});
            Frames(2);
        }
    }

    void Press(Key key) {
        for (const bool isDown : {true, false}) {
            Input::SendKey(key, isDown);
            Frames(2);
        }
    }
};

TEST_F(LocalProvidersTest, ARewardedAdCoversTheGameAndIsDrivenByTouchOrKeys) {
    StartServices();
    // The Canvas has a high sort order, so an ad must cover even that to take the button out of
    // reach.
    Load("[{Canvas: {sortOrder: 100}, children: [{use: kit/confirm, click: ButtonAction.OnClick, ButtonAction: {}}]}]",
         "Level");
    int granted = 0;
    const auto ask = [&] { Ads::ShowRewarded(AdUtil::Instance(), AdPlacement::buy_slot_pet, [&] { ++granted; }); };
    ASSERT_EQ(Interface::TappableButtons("ButtonAction.OnClick").size(), 1);

    ask();
    Wait(1.5f);
    EXPECT_TRUE(Interface::TappableButtons("ButtonAction.OnClick").empty());
    // The countdown starts at 3 and rounds up: 1.5 s remain, shown as 2.
    EXPECT_THAT(Interface::VisibleTexts(), Contains("2"));
    Tap(Engine::ScreenSize() / 2.f);
    EXPECT_THAT(Lines("analytics.jsonl").back(), HasSubstr("show_rewarded_ads_click"));
    // Before the countdown ends, Return does not close the ad. The close button does, but grants
    // nothing.
    Press(Key::Return);
    ASSERT_TRUE(Ad());
    Tap(Interface::TappableButtons("AdView.Close").at(0).Position);
    EXPECT_FALSE(Ad());
    EXPECT_EQ(granted, 0);

    ask();
    Wait(3.5f);
    Press(Key::Return);
    EXPECT_FALSE(Ad());
    EXPECT_EQ(granted, 1);
}

TEST_F(LocalProvidersTest, TheReviewFlowEndsWithItsDialog) {
    Load("[]");
    ReviewPrompt& review = *Sdk::Current().Review;
    // The failing request comes first, so the launch below follows one that succeeded.
    for (const bool fails : {true, false}) {
        Conditions().ReviewFails = fails;
        const auto request = review.RequestFlow();
        EXPECT_FALSE(request->IsDone);
        Frames();
        EXPECT_TRUE(request->IsDone);
        EXPECT_EQ(request->HasError, fails);
    }

    const auto launch = review.LaunchFlow();
    Wait(1);
    // The dialog stays until it is answered; time alone does not finish the flow.
    EXPECT_FALSE(launch->IsDone);
    Press(Key::Escape);
    EXPECT_TRUE(launch->IsDone);
}

}  // namespace
}  // namespace hop
