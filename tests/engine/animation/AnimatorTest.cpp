/*
 * Drives an Animator on a small doll by triggers, flags and floats. The results are read from the
 * Arm and the Spark, from the state's name and from the events that reach a listener on the doll's
 * parent. Frames are of a fixed length, so a number of frames stands for a known point in a clip.
 * The last test leaves the doll aside and loads faulty controllers.
 */
#include "engine/animation/Animator.h"
#include "support/TestRun.h"

namespace hop {
namespace {

struct ClipListener : Component {
    static void Describe(Schema<ClipListener>& schema) {
        schema.Operation("Hit", &ClipListener::Hit);
        schema.Operation("End", &ClipListener::End);
    }
    void Hit() {
        // One letter for each event, so the string shows both their number and their order.
        Heard += 'h';
        if (OnHit) OnHit();
    }
    void End() { Heard += 'e'; }

    std::string Heard;
    Action OnHit;
};

// Times within a clip are fractions of its length, so 0.5 in a clip of 0.5 seconds comes after
// 0.25. The run clip also scales a Tail that the doll lacks, which must do no harm.
constexpr std::string_view kController = R"(
states:
  idle: {trigger: idle}
  run:
    trigger: run
    if: not IsLock
    clip:
      loop: true
      travel: [0, 0, 2]
      parts:
        Arm: {move: {0: 0, 0.5: [0, 0, 4]}, rotate: {wave: [40, 0, 0]}}
        Tail: {scale: 2}
  attack:
    trigger: attack
    choose: StackIndex
    next: idle
    clip:
      - {length: 0.5, parts: {Arm: {move: [0, 0, 1]}}, events: {0.5: Hit, 1: ClipListener.End}}
      - {length: 0.5, parts: {Arm: {move: [0, 0, 2]}, Spark: {active: {0: false, 0.5: true}}}}
  step: {trigger: step, clip: {length: 0.11, loop: true, events: {0: Hit, 1: End}}}
  hurt: {}
transitions:
  - {from: idle, to: hurt, trigger: Hit}
  - {from: hurt, to: idle, if: Forward > 0.5}
layers:
  - {}
  - {weight: 0, states: {aim: {clip: {parts: {Arm: {move: [0, 0, -8]}}}}}}
)";

class AnimatorTest : public TestRun {
protected:
    AnimatorTest() {
        // The type and the controller have to be known before the load, since the scene names
        // both.
        AddTypes<ClipListener>();
        AddFile("animation/doll", kController);
        Load(R"(
- name: Holder
  ClipListener: {}
  children:
    - name: Doll
      Animator: {controller: animation/doll}
      children: [{name: Body, children: [{name: Arm, at: [1, 2, 0]}, {name: Spark, active: false}]}]
)");
        _animator = &Find<Animator>("Doll");
        _listener = &Find<ClipListener>("Holder");
    }

    void Fire(std::initializer_list<const char*> triggers, int frames = 1) {
        // The triggers are all set before a frame passes, so they compete within the same frame.
        for (const char* trigger : triggers) _animator->SetTrigger(trigger);
        Frames(frames);
    }
    // The arm rests at z 0, so this is the clip's offset alone.
    static float Reach() { return Find("Arm").LocalPosition().z; }

    Animator* _animator;
    ClipListener* _listener;
};

TEST_F(AnimatorTest, ClipsAreOffsetsFromTheRestPoseAndFadeWithoutAJump) {
    // Fifteen frames are a quarter of the clip: the arm is halfway to its key of 4 at 0.5, and the
    // wave stands at its peak of 40.
    Fire({"run"}, 15);
    EXPECT_LT(Distance(Find("Arm").LocalPosition(), Vector3(1, 2, 2)), 1e-3);
    EXPECT_NEAR(Find("Arm").LocalEulerAngles().x, 40, 0.01);
    Fire({"run"}, 15);
    EXPECT_NEAR(Reach(), 4, 1e-3) << "a loop must not restart";

    // Each trigger comes two frames after the last, so it cuts into a fade that is still running.
    for (const char* trigger : {"attack", "run", "idle", "attack", "idle"}) {
        const float before = Reach();
        Fire({trigger});
        EXPECT_NEAR(Reach(), before, 0.3f) << trigger;
        Frames(1);
    }
    _animator->SetSpeed(0);
    // The arm gets back to rest even at speed 0, so a fade does not depend on the animator's
    // speed.
    Wait(0.2f);
    EXPECT_EQ(Find("Arm").LocalPosition(), Vector3(1, 2, 0));
}

TEST_F(AnimatorTest, TheLastTriggerWinsAndNoneGoesStale) {
    Fire({"attack", "idle", "run", "unknown"}, 90);
    EXPECT_EQ(_animator->State(), "run");
    // The attack was overruled before it began, so none of its events may be heard.
    EXPECT_EQ(_listener->Heard, "");

    Fire({"attack"});
    // Only idle has a transition on Hit. During the attack the trigger is dropped, or it would
    // lead to hurt once the attack returns to idle.
    Fire({"Hit"}, 60);
    EXPECT_EQ(_animator->State(), "idle") << "nothing wanted Hit when it came";

    _animator->SetBool("IsLock", true);
    Fire({"run"}, 10);
    EXPECT_EQ(_animator->State(), "idle");
    _animator->SetBool("IsLock", false);
    Frames(1);
    EXPECT_EQ(_animator->State(), "run") << "a trigger waits for its condition";
}

TEST_F(AnimatorTest, EventsFireOnceEachAtAnySpeedAndMayDestroyTheAnimator) {
    // A single frame now spans the whole clip, and both events must still come, in order.
    _animator->SetSpeed(100);
    Fire({"attack"}, 5);
    EXPECT_EQ(_listener->Heard, "he");

    _animator->SetSpeed(1);
    _listener->Heard.clear();
    Fire({"step"}, 15);
    // Fifteen frames are 0.25 seconds and the loop lasts 0.11, so it begins at 0, 0.11 and 0.22
    // and ends twice.
    EXPECT_EQ(_listener->Heard, "heheh");

    _animator->SetSpeed(100);
    _listener->Heard.clear();
    _listener->OnHit = [] { Find("Doll").Destroy(); };
    Fire({"attack"}, 5);
    // The doll is gone after the first event, so the second must not follow.
    EXPECT_EQ(_listener->Heard, "h");
}

TEST_F(AnimatorTest, AFloatChoosesTheClipAndSwitchedPartsReturnToRest) {
    // There are two clips, and an index beyond them still gives the second.
    _animator->SetFloat("StackIndex", 7);
    Fire({"attack"}, 12);
    EXPECT_FLOAT_EQ(Reach(), 2);
    EXPECT_FALSE(Find("Spark").IsActive());
    // The Spark comes on 0.25 seconds into the clip, between frame 12 and frame 18.
    Frames(6);
    EXPECT_TRUE(Find("Spark").IsActive());

    Find("Doll").SetActive(false);
    Find("Doll").SetActive(true);
    Frames(1);
    EXPECT_EQ(Reach(), 0);
    EXPECT_FALSE(Find("Spark").IsActive());
}

TEST_F(AnimatorTest, LayersDampedFloatsAndRootMotion) {
    Fire({"Hit"});
    // One damped step must leave Forward at 0.5 or below; the second takes it above and lets hurt
    // go on to idle.
    _animator->SetFloat("Forward", 1, 0.1f, 0.05f);
    Frames(1);
    EXPECT_EQ(_animator->State(), "hurt");
    _animator->SetFloat("Forward", 1, 0.1f, 0.05f);
    Frames(1);
    EXPECT_EQ(_animator->State(), "idle");

    Find("Doll").SetRotation(Euler(0, 90, 0));
    _animator->SetApplyRootMotion(true);
    // The controller's own states are layer 0, so the second entry under layers is number 2. No
    // layer 9 exists, and setting its weight must change nothing.
    _animator->SetLayerWeight(2, 0.5f);
    _animator->SetLayerWeight(9, 1);
    Fire({"run"}, 90);
    // After 1.5 loops run holds the arm at 4 and aim at -8; at half weight that makes -2.
    EXPECT_NEAR(Reach(), (4 - 8) / 2.f, 1e-3);
    // The travel of 2 a loop makes 3 in 1.5 loops, and the quarter turn points it along x.
    EXPECT_LT(Distance(Find("Doll").Position(), Vector3(3, 0, 0)), 1e-3);
}

TEST_F(AnimatorTest, FaultsInAControllerStopTheLoad) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{next: nowhere}", "no state 'nowhere'"},
        {"{if: Forward = 1}", "expected 'Bool'"},
        {"{clip: [{}, {}]}", "choose"},
        {"{clip: {length: 0}}", "at least"},
        {"{clip: {parts: {Arm: {colour: 1}}}}", "colour"},
        {"{clip: {parts: {Arm: {scale: {0.5: 1, 0.2: 2}}}}}", "must rise"},
        {"{clip: {events: {1.5: Hit}}}", "from 0 to 1"},
        {"{clip: {events: {1: ClipListener.Miss}}}", "ClipListener.Miss"}};
    for (const auto& [state, fault] : cases) {
        // Each case becomes the only state of a controller, and its message need only contain the
        // fragment beside it.
        const std::string found = FaultOf("[{Animator: {controller: {states: {a: " + state + "}}}}]");
        EXPECT_NE(found.find(fault), std::string::npos) << state << ": " << found;
    }
}

}  // namespace
}  // namespace hop
