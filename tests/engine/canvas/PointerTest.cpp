/*
 * Sends fingers and keys to a running scene and reads back, as one string, what was heard. Buttons
 * from the word template send their word to the Diary, which also notes its own pointer events, so
 * the order and number of events show in that string. Taking the string empties it, so each check
 * sees just what came since the one before.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Joystick.h"
#include "support/Controls.h"
#include "support/TestRun.h"

namespace hop {
namespace {

/// Writes down what it is told: its own pointer events and presses, and the words that buttons send it.
class Diary : public Component, public PointerHandler {
public:
    static void Describe(Schema<Diary>& schema) { schema.Operation("Write", &Diary::Write); }

    void Write(const std::string& word) { _words += word + " "; }
    std::string Take() { return std::exchange(_words, {}); }

    void OnPointerDown(const PointerEvent&) override { Write("down"); }
    void OnDrag(const PointerEvent&) override { Write("drag"); }
    void OnPointerUp(const PointerEvent&) override { Write("up"); }
    void OnPointerClick(const PointerEvent&) override { Write("click"); }
    void OnPress() override { Write("press"); }

private:
    std::string _words;
};

class PointerTest : public TestRun {
protected:
    // The type is added before any scene names it; "below: /" lets a button find the Diary from
    // the root, wherever the scene puts it.
    PointerTest() {
        AddTypes<Diary>();
        AddFile("templates/word", R"(
params: {word: "", key: None}
RectTransform: {size: [200, 100]}
Button: {key: $key, onClick: {below: /, call: Diary.Write, arg: $word}})");
    }

    static std::string Heard() { return Find<Diary>("Diary").Take(); }

    const Vector2 _middle{640, 360};
};

TEST_F(PointerTest, TwoFingersWorkTwoControlsAtOnce) {
    Load(R"(
- {name: Diary, Diary: {}}
- Canvas: {}
  children:
    - {use: kit/joystick, name: Stick}
    - {use: word, word: jump, at: [400, 0, 0]})");
    const auto& stick = Find<Joystick>("Stick");
    const Rect rest = stick.RingOnScreen();

    FingerDown(0, {300, 300});
    FingerMove(0, {303, 300});
    // Three pixels are too few to count as a push.
    EXPECT_EQ(stick.Direction(), Vector2());
    FingerDown(1, {1040, 360});
    FingerMove(0, {900, 300});
    TapAt({100, 100});  // A third finger on the stick's zone.
    FingerUp(1, {1040, 360});
    EXPECT_EQ(Heard(), "jump ");
    EXPECT_TRUE(stick.IsTouching);
    // The finger is 600 pixels from where it went down, yet the direction has length 1.
    EXPECT_LT(Distance(stick.Direction(), Vector2(1, 0)), 1e-4f);

    FingerUp(0, {900, 300});
    EXPECT_FALSE(stick.IsTouching);
    EXPECT_EQ(stick.Direction(), Vector2());
    EXPECT_EQ(stick.RingOnScreen().Min, rest.Min);
}

TEST_F(PointerTest, ACoveredButtonTakesNeitherTapsNorKeys) {
    Load(R"(
- {name: Diary, Diary: {}}
- name: Popup
  Canvas: {sortOrder: 1}
  children: [{use: kit/dimmer}, {use: word, name: Upper, word: upper, key: Escape, at: [0, 200, 0]}]
- Canvas: {}
  children: [{use: word, word: lower, key: Escape}])");

    TapAt(_middle);
    PressKey(Key::Escape);
    EXPECT_EQ(Heard(), "upper ");
    Find<Button>("Upper").SetInteractable(false);
    // Upper's own place, 200 above the middle. Not interactable, it sends nothing, but its popup
    // still keeps the tap and the key from the button beneath.
    TapAt({640, 560});
    PressKey(Key::Escape);
    EXPECT_FALSE(Tap("Diary.Write"));
    EXPECT_EQ(Heard(), "");

    Find("Popup").SetActive(false);
    PressKey(Key::Escape);
    EXPECT_TRUE(Tap("Diary.Write"));
    EXPECT_EQ(Heard(), "lower lower ");
}

TEST_F(PointerTest, EveryDownGetsOneUpAndOnlyARealReleaseClicks) {
    const std::pair<std::string_view, Action> interruptions[] = {
        {"slides off",
         [] {
             // The finger lifts at the corner, away from the diary, so an up comes without a
             // click; the later FingerUp must add nothing.
             Input::SendPointer({0, {0, 0}, PointerPhase::Ended});
         }},
        {"goes off", [] { Find("Diary").SetActive(false); }},
        {"is covered", [] { Find("Cover").SetActive(true); }},
        {"is held", [] { Time::SetHeld(true); }},
        {"pauses", [] {
             for (const bool isPaused : {true, false}) Engine::Current().SetAppPaused(isPaused);
         }}};
    for (const auto& [name, interrupt] : interruptions) {
        // Undoes the "is held" case before the next one loads.
        Time::SetHeld(false);
        Load(R"(
- Canvas: {}
  children:
    - {name: Diary, Diary: {}, RectTransform: {size: [100, 100]}}
    - {use: kit/dimmer, name: Cover, active: false})");
        TapAt(_middle);
        FingerDown(0, _middle);
        interrupt();
        Frames();
        FingerUp(0, _middle);
        // The first tap shows an undisturbed click, and the second down ends in an up alone.
        EXPECT_EQ(Heard(), "down up click down up ") << name;
    }
}

TEST_F(PointerTest, ACanvasOverAHeldGameStillWorks) {
    Load("[{name: Diary, Diary: {}}, {Canvas: {}, children: [{use: word, word: close, key: Escape}]}]");
    Time::SetHeld(true);
    TapAt(_middle);
    PressKey(Key::Escape);
    EXPECT_EQ(Heard(), "close close ");
}

TEST_F(PointerTest, ADragOnAButtonInAListScrollsAndClicksNothing) {
    Load(R"(
- {name: Diary, Diary: {}}
- Canvas: {}
  children:
    - use: kit/scroll-grid
      anchor: Center
      size: [240, 300]
      cell: [200, 100]
      override:
        View/Content:
          children: [{use: word, name: Card$i, word: $i, repeat: {count: 8}}])");
    // Only three of the eight cards reach into the list's 300 pixels of height.
    EXPECT_EQ(Interface::TappableButtons().size(), 3U);
    TapAt(Find<RectTransform>("Card3").ScreenRect().Centre());
    EXPECT_EQ(Heard(), "") << "it lies outside the mask";

    FingerDown(0, _middle);
    FingerMove(0, _middle + Vector2(0, 4));
    FingerUp(0, _middle);
    EXPECT_EQ(Heard(), "1 ") << "a shaky tap is still a tap";

    FingerDown(0, _middle);
    // Four pixels passed as a tap; a hundred scroll, so the button under the finger stays silent.
    FingerMove(0, _middle + Vector2(0, 100));
    FingerUp(0, _middle + Vector2(0, 100));
    Wait(3);
    EXPECT_EQ(Heard(), "");
    // The list's lower edge lies at 360 - 300 / 2 = 210, and 16 is the gap left below the last
    // card.
    EXPECT_NEAR(Find<RectTransform>("Card7").ScreenRect().Min.y, 210 + 16, 0.1) << "it glides to the end, no further";
}

TEST_F(PointerTest, APressReachesAColliderThroughZonesAndTriggersButNotThroughButtonsOrWalls) {
    Load(R"(
- {Camera: {}}
- {name: Diary, Diary: {}, at: [0, 0, 10], BoxCollider: {}}
- {at: [0, 0, 7], BoxCollider: {isTrigger: true}}
- {name: Wall, active: false, at: [0, 0, 4], BoxCollider: {}}
- Canvas: {}
  children:
    - {use: kit/joystick, RectTransform: {anchor: Fill}}
    - {use: word, name: Button, word: button, active: false})");
    TapAt(_middle);
    // No collider lies under this corner, so the one "press " comes from the middle, past the
    // joystick's zone and the trigger.
    TapAt({100, 100});
    EXPECT_EQ(Heard(), "press ");

    Find("Button").SetActive(true);
    TapAt(_middle);
    Find("Button").SetActive(false);
    Find("Wall").SetActive(true);
    TapAt(_middle);
    // The button took one tap and the wall the other, so no press is added.
    EXPECT_EQ(Heard(), "button ");
}

}  // namespace
}  // namespace hop
