/*
 * Feeds simulated fingers, mouse drags and keys into the running game and reads what reaches the
 * player: MoveInput, LookInput, JetpackInput, the camera angle or a button event. Touch sends one
 * pointer event and then runs Frames(), so the check that follows sees input already handled.
 * Fingers and keys stay down until the test releases them, and several tests rest on that.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "game/events/GameEvents.h"
#include "player/PlayerRun.h"
#include "toolkit/ButtonAction.h"

namespace hop {
namespace {

class Controls : public PlayerRun {
protected:
    void Touch(int finger, PointerPhase phase, Vector2 position) {
        Input::SendPointer({finger, position, phase});
        Frames();
    }
};

TEST_F(Controls, KeysOverrideTheStickAndHidingTheControlsLetsGo) {
    Play();
    Touch(0, PointerPhase::Began, {200, 200});
    // The finger ends 300 to the right of where it went down, yet the input is (1, 0): the stick's
    // output is capped at length 1.
    Touch(0, PointerPhase::Moved, {500, 200});
    EXPECT_EQ(Player().MoveInput, Vector2(1, 0));
    // The finger still pulls right, so (0, -1) instead of (1, -1) shows that the key replaces the
    // stick and is not added to it.
    Hold(Key::S);
    Frames();
    EXPECT_EQ(Player().MoveInput, Vector2(0, -1));

    // Finger and key are both still held, so only the hiding can bring the input to zero.
    Find("Hud/Controls").SetActive(false);
    Frames();
    EXPECT_EQ(Player().MoveInput, Vector2());
}

TEST_F(Controls, TheLookZoneFollowsOneFingerAndStopsWhenItRests) {
    Play();
    Touch(0, PointerPhase::Began, {800, 400});
    Touch(1, PointerPhase::Began, {900, 500});
    Touch(1, PointerPhase::Moved, {950, 500});
    EXPECT_EQ(Player().LookInput, Vector2());
    Touch(1, PointerPhase::Ended, {950, 500});
    // Finger 0 has moved by (10, 5) since it went down. The look is 0.2 of that with y turned
    // over: (2, -1).
    Touch(0, PointerPhase::Moved, {810, 405});
    EXPECT_EQ(Player().LookInput, Vector2(2, -1));
    Wait(0.1f);
    EXPECT_EQ(Player().LookInput, Vector2());
}

TEST_F(Controls, ADragTurnsTheCameraByItsLengthHoweverOftenTheMouseReports) {
    Play();
    Vector2 mouse{700, 400};
    Touch(kMousePointer, PointerPhase::Began, mouse);
    // The batches add up to 60 reports of 5 each, 300 in all, which at 0.2 degrees makes 60. The
    // batch of 0 is a frame without a report in mid-drag.
    for (const int reports : {30, 1, 0, 9, 20}) {
        for (int i = 0; i < reports; ++i)
            Input::SendPointer({kMousePointer, mouse += Vector2(5, 0), PointerPhase::Moved});
        Frames();
    }
    Wait(1);
    EXPECT_NEAR(Find("CameraTarget").EulerAngles().y, 60, 0.1f);
}

TEST_F(Controls, FingersJumpAndFly) {
    Play();
    const auto press = [&](std::string_view button) {
        Touch(0, PointerPhase::Began, Find<RectTransform>(Format("Hud/Controls/{}", button)).ScreenRect().Centre());
    };
    press("Jump");
    EXPECT_GT(Player().VerticalVelocity(), 0) << "on the press, not on the release";
    Touch(0, PointerPhase::Ended, {});

    Game().JetpackAdsActive();
    for (const auto& [button, thrust] : {std::pair("Jetpack/Up", 1), {"Jetpack/Down", -1}}) {
        press(button);
        Frames(5);
        EXPECT_EQ(Player().JetpackInput, thrust);
        // The finger lifts at (0, 0), away from the button that it pressed, and the thrust must
        // end all the same.
        Touch(0, PointerPhase::Ended, {});
        EXPECT_EQ(Player().JetpackInput, 0);
    }
}

TEST_F(Controls, AHeldKeyStopsThrustingWhenAPopupHidesItsButton) {
    Play();
    Game().JetpackAdsActive();
    Hold(Key::Space);
    Frames(2);
    ASSERT_EQ(Player().JetpackInput, 1) << "the key flies the jetpack through its button";
    Find("Hud/Controls").SetActive(false);
    // No frame runs between the hiding and this check, so the thrust must be dropped within
    // SetActive itself, while the key is still down.
    EXPECT_EQ(Player().JetpackInput, 0);
}

TEST_F(Controls, TheContextButtonShowsWhatItDoesAndTakesOneClickAtATime) {
    Play();
    int clicks = 0;
    EventButtonClick::Listeners().Add(nullptr, [&](const EventButtonClick& event) {
        if (event.BtnType == ButtonType::Attack) ++clicks;
    });
    const Image& icon = Find<Image>("Hud/Controls/Context/Button/Icon");
    const Picture* sword = icon.Sprite();
    EventChangeBtnMultiTask::Trigger(ButtonType::Glinder);
    const Picture* umbrella = icon.Sprite();
    EXPECT_NE(umbrella, sword);
    EventChangeBtnMultiTask::Trigger(ButtonType::Attack);
    EXPECT_TRUE(IsShown("Context/Button"));
    EXPECT_EQ(icon.Sprite().Get(), umbrella) << "a type without an icon keeps the last one";

    Press(Key::E);
    Press(Key::E);
    EXPECT_EQ(clicks, 1) << "the second came within the cooldown";
    // Attack is already the current type. Triggering it again is enough to end the cooldown, so
    // the third press counts.
    EventChangeBtnMultiTask::Trigger(ButtonType::Attack);
    Press(Key::E);
    EXPECT_EQ(clicks, 2) << "a new type ends the cooldown";

    EventChangeBtnMultiTask::Trigger(ButtonType::None);
    EXPECT_FALSE(IsShown("Context/Button"));
}

}  // namespace
}  // namespace hop
