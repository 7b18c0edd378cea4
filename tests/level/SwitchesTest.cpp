/*
 * Checks levers, taps, trigger zones, timers, doors and tutorial markers together with what they
 * drive. Scenes connect a driver to its targets by paths such as `/Raft`, and the tests then work
 * the driver through its methods, a visiting ball or plain waiting. Saved state goes through
 * `Store`, which outlives `Restart` and can be filled before a load to stand for an earlier
 * session. Mistakes in content are read as text from `FaultOf`, without playing the scene. The
 * marker tests read the last `EventLineTutorial`, the one value that all markers share.
 */
#include <regex>

#include "engine/render/LineRenderer.h"
#include "engine/store/Store.h"
#include "game/Pref.h"
#include "game/data/WeaponCatalog.h"
#include "game/events/GameEvents.h"
#include "level/CurrentPlayer.h"
#include "level/LevelRun.h"
#include "level/doors/Doors.h"
#include "level/switches/Drivers.h"
#include "level/switches/Switch.h"
#include "level/tutorial/TutorialMarkers.h"

namespace hop {
namespace {

class LevelSwitches : public LevelRun {};

TEST_F(LevelSwitches, SavedLeverDrivesActionsThatStartAfterIt) {
    constexpr std::string_view kScene = R"(
- {name: Lever, Switch: {_id: lever, _interactSwitches: [/Raft, null, /Gate, /Flap]}}
- {name: Near, at: [0, 0, 1]}
- {name: Far, at: [0, 0, 6]}
- {name: Raft, at: [0, 0, 1], InteractMovePlatform: {_startPlatform: /Near, _endPlatform: /Far}}
- {name: Gate, at: [3, 0, 0], rotate: [0, 90, 0], InteractMoveNormal: {_targetDirection: [0, 0, 2], _duration: 1}}
- {name: Flap, InteractRotate: {_eulerStart: [0, 10, 0], _eulerRotate: [0, 80, 0], _duration: 1}}
)";
    // The lever comes first in the scene, so its saved state has to reach actions that start after
    // it. The null in its list must be passed over, or Gate and Flap behind it would not move.
    Load(kScene);
    Wait(2);
    EXPECT_TRUE(IsAt("Raft", {0, 0, 1}));
    Find<Switch>("Lever").Interact(nullptr);

    // A new session with the same scene: the lever was left on, so the actions run to their ends
    // without anyone touching it.
    Restart();
    Load(kScene);
    Wait(2);
    EXPECT_TRUE(IsAt("Raft", {0, 0, 6}, 0.05f));
    // The gate's 2 units along its own z axis become 2 along the world's x axis after the turn of
    // 90 degrees: 3 + 2 = 5.
    EXPECT_TRUE(IsAt("Gate", {5, 0, 0}));
    // `_eulerRotate` is the angle to end at, not one to add: the flap stops at 80, not at 10 + 80
    // = 90.
    EXPECT_NEAR(Find("Flap").EulerAngles().y, 80, 0.1f);

    Find<Switch>("Lever").Unactive();
    Wait(2);
    EXPECT_TRUE(IsAt("Raft", {0, 0, 1}, 0.05f));
    EXPECT_NEAR(Find("Flap").EulerAngles().y, 10, 0.1f);
}

TEST_F(LevelSwitches, ResettingLeverGoesOffByItselfAndSavesThat) {
    // Saved as on before the load, so the lever starts on and its time runs from there. It goes
    // off between 1.9 s and 2.2 s.
    Store::SetBool("lever", true);
    // While the lever is on, each entry gives its object the state `IsActive`, and the opposite
    // once it is off. The second entry names no object and must do no harm.
    Load(R"(
- {name: Lever, Switch: {_id: lever, IsResetActive: true, _interactSwitches: [/Swap]}}
- {name: Swap, InteractActiveSetup: {ActiveSetup: [{IsActive: false, ObjectActive: /Wall}, {IsActive: true}]}}
- {name: Wall}
)");
    Wait(1.9f);
    EXPECT_FALSE(Find("Wall").IsActive());
    Wait(0.3f);
    EXPECT_TRUE(Find("Wall").IsActive());
    EXPECT_FALSE(Store::GetBool("lever"));
}

TEST_F(LevelSwitches, LeverWithoutAnIdIsAFault) {
    EXPECT_NE(FaultOf("[{use: props/lever}]").find("needs an id"), std::string::npos);
}

TEST_F(LevelSwitches, LeversThatSwitchEachOtherOffAreAFaultHoweverTheyFindEachOther) {
    constexpr std::string_view kLevers = R"(
- {{name: Left, Switch: {{_id: left, SwitchOff: {{{0}: ../Right, call: Switch.Unactive}}}}}}
- {{name: Right, Switch: {{_id: right, SwitchOff: {{{0}: ../Left, call: Switch.Unactive}}}}}}
)";
    for (const char* lookup : {"on", "below"}) {
        EXPECT_EQ(FaultOf(Format(kLevers, lookup)),
                  "scenes/Test.yaml:2: these events set one another off without end: /Left's SwitchOff calls "
                  "Switch.Unactive on /Right, then /Right's SwitchOff calls Switch.Unactive on /Left")
            << lookup;
    }
    // The shortest ring: an event that calls its own trigger.
    EXPECT_EQ(FaultOf("[{name: Pad, TriggerSetup: {_layermask: Player, Active: TriggerSetup.Trigger}}]"),
              "scenes/Test.yaml:1: these events set one another off without end: /Pad's Active calls "
              "TriggerSetup.Trigger on /Pad");
}

TEST_F(LevelSwitches, AnIdThatIsUsedTwiceInASceneIsAFault) {
    // The second 'one' belongs to another kind of object and sits below an inactive parent, and it
    // still counts as taken.
    const std::string fault = FaultOf(R"(
- {use: props/lever, id: one}
- {use: props/lever, id: two}
- {active: false, children: [{use: props/tap-target, id: one}]}
)");
    EXPECT_NE(fault.find("'one' is taken already"), std::string::npos) << fault;
}

// Saved states are keyed by GUIDs in lower case, 8-4-4-4-12.
TEST_F(LevelSwitches, EveryLevelIdIsAGuidOfItsOwn) {
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    // Kept across all three levels, so an id may not return in another level either. `insert`
    // reports false for one that is already there.
    std::set<std::string> ids;
    for (const char* level : {"Ingame", "Ingame1", "Ingame2"}) {
        Scene::Load(level);
        Frames(2);
        for (const ObjectSavePrefs* saver : Scene::FindAll<ObjectSavePrefs>(Search::All)) {
            EXPECT_TRUE(std::regex_match(saver->Id(), guid)) << saver->Id() << " in " << level;
            EXPECT_TRUE(ids.insert(saver->Id()).second) << saver->Id() << " in " << level;
        }
    }
}

TEST_F(LevelSwitches, LeverAsksForEveryItem) {
    // Each call makes a new record, so a match has to go by ID and not by identity.
    const auto item = [](int id) {
        auto record = std::make_shared<InventoryDataAsset>();
        record->ID = id;
        return Asset<InventoryDataAsset>(record);
    };
    Load("[{name: Lever, Switch: {_id: lever, _listInventoryRequires: [{ID: 1}, {ID: 2}]}}]");
    // Two of item 1 do not make up for the missing item 2, and the null is skipped. Order and
    // extra items do not matter, as the next line shows.
    EXPECT_FALSE(Find<Switch>("Lever").IsCanInteract({item(1), item(1), nullptr}));
    EXPECT_TRUE(Find<Switch>("Lever").IsCanInteract({item(3), item(2), item(1)}));
}

TEST_F(LevelSwitches, OtherDriversSkipEmptyTargetsAndFireOnce) {
    Load(R"(
- use: visitor
- {name: Action, Tally: {}, InteractSwitch: {ActionSwitch: Tally.Add}}
- {name: Tap, ObjectTap: {_id: tap, _interacts: [null, /Action]}}
- {SwitchInitializer: {_delay: 1, _interactSwitches: [null, /Action]}}
- name: Zone
  layer: Trigger
  BoxCollider: {isTrigger: true}
  Tally: {}
  TriggerSetup: {_layermask: Player, IsDisableWhenTrigger: true, Active: Tally.Add}
)");
    // By now the initializer has fired once, after its delay of 1 s, and does not repeat.
    Wait(3);
    EXPECT_EQ(CountAt("Action"), 1);
    // Two presses and two visits, but the tap adds one to Action (1 + 1 = 2) and the zone fires
    // once.
    for (int i = 0; i < 2; ++i) {
        Find<Component>("Tap").OnPress();
        Visit();
        Leave();
    }
    EXPECT_EQ(CountAt("Action"), 2);
    EXPECT_TRUE(Store::GetBool("tap"));
    EXPECT_EQ(CountAt("Zone"), 1);
    // `Reset` arms the zone again. The visitor has left by then, so the next visit is a fresh
    // entry.
    Find<TriggerSetup>("Zone").Reset();
    Visit();
    EXPECT_EQ(CountAt("Zone"), 2);
}

TEST_F(LevelSwitches, TimerKeepsItsCycleAndCountsAfreshOnceItsStartDelayIsOverAfterBeingOff) {
    Load(R"(
- {name: Lamp, active: false}
- name: Timer
  SwitchAuto:
    {_timeDelayStart: 1, _timeDelayOn: 2, _timeDelayOff: 3,
     _active: {on: /Lamp, call: SetActive, arg: true}, _unactive: {on: /Lamp, call: SetActive, arg: false}}
)");
    // Draws one character a second, '#' for a lit lamp. The half second at the start puts each
    // look midway between two possible switches, so small delays cannot change the picture.
    const auto watch = [this](int count) {
        std::string seconds;
        Wait(0.5f);
        for (int i = 0; i < count; ++i) {
            seconds += Find("Lamp").IsActive() ? '#' : '.';
            Wait(1);
        }
        return seconds;
    };
    // The lamp lights at 1 + 2 = 3 s, goes out 3 s later at 6 s, and lights again after 2 s, at 8
    // s. The last look, at 13.5 s, falls into the third lit stretch, and the timer is switched off
    // during it.
    EXPECT_EQ(watch(14), "...###..###..#");

    // Switched off while on, it stays on through its start delay and then waits a whole delay on before it goes off.
    Find("Timer").SetActive(false);
    Find("Timer").SetActive(true);
    // Out at 1 + 2 = 3 s and lit again 2 s later, at 5 s.
    EXPECT_EQ(watch(7), "###..##");
}

TEST_F(LevelSwitches, RotateActionMeasuresEveryStepFromItsStart) {
    Load(R"(
- name: Arm
  rotate: [0, 10, 0]
  RotateAction:
    _arrRotate: [{Angle: [0, 90, 0], Delay: 1}, {Angle: [0, 120, 0], Delay: 1}, {Angle: [0, 0, 0], Delay: 1}]
  SwitchInitializer: {_interactSwitches: [.]}
)");
    Wait(0.5f);
    // Each angle is added to the starting yaw of 10: 10 + 90 = 100, 10 + 120 = 130, 10 + 0 = 10.
    // Adding to the previous step would give 220 for the second. The fourth value shows that the
    // list begins again.
    for (const float yaw : {100.f, 130.f, 10.f, 100.f}) {
        Wait(1);
        EXPECT_NEAR(Find("Arm").EulerAngles().y, yaw, 0.1f);
    }
}

TEST_F(LevelSwitches, KeyDoorOpensOnceAndOnlyWithTheKey) {
    Load("[{name: Door, KeyDoor: {_key: Key, _door: Leaf, _isNegative: true}, children: [{name: Key}, {name: Leaf}]}]");
    // Without the key the leaf stays shut. The second try with the key finds the door open and
    // must not turn the leaf further.
    for (const bool hasKey : {false, true, true}) {
        Pref::SetIsEquipKey(hasKey);
        Find<KeyDoor>("Door").Open();
        Wait(3);
        EXPECT_LT(Angle(Find("Leaf").Forward(), hasKey ? -kRight : kForward), 0.1f);
    }
}

TEST_F(LevelSwitches, WeaponMarkerGuidesUntilEitherTutorialIsDone) {
    Load("[{name: Marker, TutorialWeapon: {_target: .}}]");
    auto& marker = Find<TutorialWeapon>("Marker");
    marker.TutorialStart();
    EXPECT_TRUE(EventLineTutorial::e().Target);
    marker.TutorialFinish();
    marker.TutorialStart();
    EXPECT_FALSE(EventLineTutorial::e().Target);

    // The other tutorial alone is marked as done now. Starting must show no line and also record
    // this one as finished.
    Store::SetBool("WeaponTutorial", false);
    Store::SetBool("UIWeaponTutorial", true);
    marker.TutorialStart();
    EXPECT_FALSE(EventLineTutorial::e().Target);
    EXPECT_TRUE(Store::GetBool("WeaponTutorial"));
}

TEST_F(LevelSwitches, MarkersPointTheLineAtActiveTargetsAndOnlyAFinishTakesItAway) {
    Load(R"(
- {name: First, TutorialLine: {_target: /Near}}
- {name: Second, TutorialLine: {_target: /Far}}
- {name: Hidden, TutorialLine: {_target: /Gone}}
- {name: Near, at: [0, 0, 5]}
- {name: Far, at: [0, 0, 10]}
- {name: Gone, active: false}
)");
    Find<TutorialLine>("First").TutorialStart();
    Find<TutorialLine>("Second").TutorialStart();
    // Gone is inactive, so this start must leave the line with Far, the target of the last start
    // that counted.
    Find<TutorialLine>("Hidden").TutorialStart();
    EXPECT_EQ(EventLineTutorial::e().Target.Get(), &Find("Far"));

    // Switching a marker off does not clear the line. A finish does, even from First, whose own
    // target was replaced long ago.
    Find("Second").SetActive(false);
    EXPECT_EQ(EventLineTutorial::e().Target.Get(), &Find("Far"));
    Find<TutorialLine>("First").TutorialFinish();
    EXPECT_FALSE(EventLineTutorial::e().Target);
}

// Its drawing lies on the ground, but the line itself runs straight from over the player to the target.
TEST_F(LevelSwitches, GuideLineRunsFromOverThePlayerToItsTargetWhileItHasOne) {
    Load(R"(
- use: game/sandbox
- {name: Goal, at: [0, 1, 6]}
)");
    Frames();
    const LineRenderer& line = Find<LineRenderer>("GuideLine/Line");
    EXPECT_FALSE(line.Object().IsActive());
    EventLineTutorial::Trigger(&Find("Goal"));
    Frames();
    EXPECT_TRUE(line.Object().IsActive());

    // Moving the goal without another event shows that the line follows its target from frame to
    // frame.
    Find("Goal").SetPosition({3, 1, 10});
    Frames();
    const Vector3 player = CurrentPlayerObject()->Position();
    ASSERT_EQ(line.PositionCount(), 2);
    EXPECT_EQ(line.Positions()[0], player + kUp);
    EXPECT_EQ(line.Positions()[1], Vector3(3, 1, 10));
    ASSERT_TRUE(line.Material().TextureScale);
    // The texture repeats once per unit of length, measured from the player's position and not
    // from the raised start of the line.
    EXPECT_EQ(*line.Material().TextureScale, Vector2(Distance(player, {3, 1, 10}), 1));

    EventLineTutorial::Trigger(nullptr);
    Frames();
    EXPECT_FALSE(line.Object().IsActive());
}

}  // namespace
}  // namespace hop
