/*
 * Feeds key, touch and pause events to the engine and checks what the Input queries then answer.
 * Events sent with SendKey wait for the next frame, so a test sends them, lets Frames run and
 * reads the state afterwards.
 */
#include "engine/input/Input.h"
#include "support/Controls.h"
#include "support/TestRun.h"

namespace hop {
namespace {

class InputTest : public TestRun {};

TEST_F(InputTest, APressShorterThanAFrameIsNotLost) {
    Input::SendKey(Key::Space, true);
    Input::SendKey(Key::Space, false);
    EXPECT_FALSE(Input::IsKeyDown(Key::Space));
    Frames();
    // Down and up are both reported in the one frame that took in the two events, while held
    // already reads false.
    EXPECT_TRUE(Input::IsKeyDown(Key::Space));
    EXPECT_TRUE(Input::IsKeyUp(Key::Space));
    EXPECT_FALSE(Input::IsKeyHeld(Key::Space));
    Frames();
    EXPECT_FALSE(Input::IsKeyDown(Key::Space));
}

TEST_F(InputTest, AKeyThatRepeatsGoesDownOnceAndOppositeKeysCancel) {
    HoldKey(Key::A);
    // A second press with no release between stands for a repeating key and must not read as a new
    // down.
    HoldKey(Key::A);
    EXPECT_FALSE(Input::IsKeyDown(Key::A));
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    HoldKey(Key::D);
    HoldKey(Key::W);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_EQ(Input::Axis("Vertical"), 1);
}

TEST_F(InputTest, AHeldGameReadsNoKeysAndAPauseLetsGoOfEverything) {
    Time::SetHeld(true);
    HoldKey(Key::W);
    EXPECT_FALSE(Input::IsKeyDown(Key::W));
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    // W was never released, so the axis comes to 1 without a new press once time runs again.
    Time::SetHeld(false);
    FingerDown(3, {10, 20});
    EXPECT_EQ(Input::Axis("Vertical"), 1);
    ASSERT_EQ(Input::Touches().size(), 1U);

    // Pausing and resuming with no frame between must still drop the held key and the finger.
    Engine::Current().SetAppPaused(true);
    Engine::Current().SetAppPaused(false);
    Frames();
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, NamesGiveTheKeysThatCodeKnows) {
    const std::pair<std::string_view, Key> cases[] = {{"Left Ctrl", Key::LeftCtrl},
                                                      {"Left Shift", Key::LeftShift},
                                                      {"[", Key::LeftBracket},
                                                      {"=", Key::Equals},
                                                      {"1", Key::Digit1},
                                                      {"F2", Key::F2},
                                                      {"Up", Key::Up},
                                                      {"Return", Key::Return},
                                                      {"P", Key::P}};
    for (const auto& [name, key] : cases) EXPECT_EQ(ParseKey(name), key) << name;
    EXPECT_NE(FaultOf("[{Button: {key: Enterr}}]").find("no key named 'Enterr'"), std::string::npos);
}

}  // namespace
}  // namespace hop
