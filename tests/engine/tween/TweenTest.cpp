/*
 * Checks easing, keyed curves and tweens by advancing simulated time and comparing the outcome
 * with values worked out by hand. The fixture loads an owner, a box to move and a shelf; the tween
 * tests then start tweens and step them through Frames, Wait or Tween::UpdateManual. Callbacks
 * made by Note append to one shared string, so its contents show which callbacks ran and in what
 * order. Frames run at 60 a second here, so Frames(30) is half a second.
 */
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "support/TestRun.h"

namespace hop {
namespace {

struct TweenOwner : Component {};

class TweenTest : public TestRun {
protected:
    TweenTest() {
        // The type is registered before the load because the scene text names TweenOwner.
        AddTypes<TweenOwner>();
        Load("[{name: Owner, TweenOwner: {}}, {name: Box}, {name: Shelf, at: [0, 5, 0]}]");
        _owner = &Find<TweenOwner>("Owner");
        _box = &Find("Box");
    }

    Action Note(char letter) {
        return [this, letter] { _notes += letter; };
    }
    // Linear easing keeps distance proportional to time: Slide(4, 1) has moved 1 after 0.25
    // seconds.
    Tween Slide(float x, float duration) {
        return Tween::LocalMoveBy(_owner, *_box, {x, 0, 0}, duration).SetEase(Ease::Linear);
    }
    float X() const { return _box->LocalPosition().x; }

    Ref<TweenOwner> _owner;
    Ref<SceneObject> _box;
    std::string _notes;
};

TEST(EaseTest, StoredNumbersKeepTheirCurves) {
    // Each id is cast straight to an Ease, so renumbering the enumerators breaks this table. Ids 0
    // and 6 both expect 1 - 0.75 * 0.75 = 0.4375.
    const std::vector<std::pair<int, float>> atAQuarter = {{0, 0.4375f},  {1, 0.25f},    {2, 0.0761f},  {4, 0.1464f},
                                                           {6, 0.4375f},  {8, 0.0156f},  {12, 0.6836f}, {16, 0.0156f},
                                                           {18, 0.8232f}, {21, 0.6614f}, {24, 0.9116f}, {26, -0.0641f},
                                                           {29, 0.0273f}, {30, 0.4727f}, {31, 0.1172f}, {32, 0.75f}};
    for (const auto& [id, expected] : atAQuarter) {
        EXPECT_NEAR(Eased(static_cast<Ease>(id), 0.25f), expected, 1e-3) << id;
    }
    ASSERT_EQ(EnumNames<Ease>().size(), 36U);
    for (int id = 0; id < 36; ++id) {
        // Samples lie a thousandth apart and run up to 1 itself, so a break between two pieces of
        // a curve shows as a difference above 0.05.
        for (int i = 0; i < 1000; ++i) {
            const auto at = [id](int step) { return Eased(static_cast<Ease>(id), static_cast<float>(step) / 1000); };
            ASSERT_NEAR(at(i), at(i + 1), 0.05f) << "ease " << id << " jumps at " << i;
        }
    }
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershooting) {
    // The steep climb to 2 followed by a key only 0.1 higher is where a smooth curve easily shoots
    // past 2.1.
    const Curve curve({{0, 0}, {0.1f, 2}, {0.8f, 2.1f}, {1, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 2);
    EXPECT_EQ(curve.Evaluate(7), 0);
    for (int i = 0; i <= 100; ++i) EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 100), 2.1001f);
    EXPECT_EQ(Curve().Evaluate(0.5f), 0);
}

TEST_F(TweenTest, StartsFromWhereTheTargetIsAfterTheDelayAndLandsExactly) {
    const Tween tween = Tween::Move(_owner, *_box, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete(Note('a'));
    Frames(10);
    // The box moves during the delay, and the tween must start from there. At frame 60 it is half
    // done, and the default ease has covered 0.75 of the way: 2 + 8 * 0.75 = 8.
    _box->SetPosition({2, 0, 0});
    Frames(50);
    EXPECT_NEAR(X(), 8, 1e-3);
    Frames(30);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(_notes, "a");
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, RotationsGoTheShortWayOrAddUpAndMayOvershoot) {
    _box->SetRotation(Euler(0, 350, 0));
    Tween::Rotate(_owner, *_box, Euler(0, 30, 0), 1).SetEase(Ease::OutBack);
    Frames(35);
    // The short way from 350 to 30 is 40 degrees. At 35 of 60 frames OutBack stands near 1.1, so
    // the box has turned 44 degrees, to 394, which reads as 34.
    EXPECT_NEAR(_box->EulerAngles().y, 34, 0.1);
    Frames(25);
    Tween::LocalRotateBy(_owner, *_box, {0, 360, 0}, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(_box->EulerAngles().y, 210, 0.1);
}

TEST_F(TweenTest, RelativeMovesAddUpAndNeverDrift) {
    const Vector3 start{812.37f, 0, 0};
    _box->SetLocalPosition(start);
    const Tween shuttle = Tween::Sequence(_owner).Append(Slide(3.3f, 0.3f).SetEase(Ease::InOutSine));
    shuttle.Append(Slide(-3.3f, 0.2f)).SetLoops(2000).SetUpdate(UpdateType::Manual);
    // Three movers share the box's x. The sequence nets 0 per loop and the even number of yoyo
    // passes ends where it began, so only the 1 of the plain slide remains.
    Slide(0.7f, 0.13f).SetLoops(4000, LoopType::Yoyo).SetUpdate(UpdateType::Manual);
    Slide(1, 100).SetUpdate(UpdateType::Manual);
    while (shuttle) Tween::UpdateManual(0.0173f);
    EXPECT_NEAR(X(), start.x + 1, 2e-4);
}

TEST_F(TweenTest, ALongFrameMissesNoStepAndARestartGoesBackToTheStart) {
    const Tween sequence = Tween::Sequence(_owner).SetLoops(Tween::kForever).SetUpdate(UpdateType::Manual);
    sequence.Append(Slide(4, 1).OnComplete(Note('a'))).AppendInterval(0.5f).AppendCallback(Note('b'));
    Frames(5);
    EXPECT_EQ(X(), 0);
    // A loop lasts 1.5 seconds, so 4.75 seconds hold three loops and 0.25 seconds of a fourth.
    // Loops restart from the first position, which makes x 4 * 0.25 = 1 rather than 13.
    Tween::UpdateManual(4.75f);
    EXPECT_EQ(_notes, "ababab");
    EXPECT_NEAR(X(), 1, 1e-4);
}

TEST_F(TweenTest, ZeroDurationsCompleteAndCannotHang) {
    Slide(2, 0).OnComplete(Note('a'));
    Tween::Sequence(_owner).AppendCallback(Note('b')).SetLoops(Tween::kForever);
    // Each run books the next call with no delay, so that call has to wait for a later frame or
    // the first frame would never end.
    const std::function<void()> again = [&] { Tween::DelayedCall(_owner, 0, again); };
    again();
    Frames(1);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(_notes, "ab");
    Frames(2);
    EXPECT_EQ(_notes, "abbb");
}

TEST_F(TweenTest, ClocksAndPausing) {
    const Tween stepped = Slide(1, 1).SetUpdate(UpdateType::PhysicsStep).SetAutoKill(false);
    const int64_t firstStep = Time::PhysicsStepCount();
    Frames(20);
    const float reached = X();
    EXPECT_NEAR(reached, static_cast<float>(Time::PhysicsStepCount() - firstStep) * 0.02f, 1e-5);
    stepped.Pause();
    Frames(20);
    EXPECT_EQ(X(), reached);
    stepped.Play();
    Wait(1);
    EXPECT_TRUE(stepped.IsAlive() && !stepped.IsPlaying());

    Time::SetScale(0);
    Tween::DelayedCall(_owner, 0.1f, Note('a'));
    Tween::DelayedCall(_owner, 0.1f, Note('b')).SetRealTime();
    Wait(0.2f);
    EXPECT_EQ(_notes, "b");
}

TEST_F(TweenTest, ACallbackMayDoAnythingToItsOwnSequence) {
    Tween sequence;
    const auto notesAfter = [&](const Action& interference) {
        _notes.clear();
        // The first slide is shorter than one frame, so the interference runs while the sequence
        // still has steps due in that same frame.
        sequence = Tween::Sequence(_owner).Append(Slide(1, 0.01f).OnComplete(interference));
        sequence.AppendCallback(Note('a')).Append(Slide(1, 0.1f)).OnComplete(Note('b'));
        Wait(0.2f);
        return _notes;
    };
    EXPECT_EQ(notesAfter([&] { sequence.Kill(); }), "");
    EXPECT_EQ(notesAfter([&] { sequence.Pause(); }), "");
    sequence.Play();
    Wait(0.2f);
    EXPECT_EQ(_notes, "ab");
    EXPECT_EQ(notesAfter([&] { _box->SetParent(&Find("Shelf")); }), "ab");
    // The box gained 1 before the kill, 2 in the paused and resumed run, and 2 here. Reparenting
    // kept its world place, so the shelf's height of 5 does not show.
    EXPECT_EQ(_box->Position(), Vector3(5, 0, 0));
    EXPECT_EQ(notesAfter([&] { _owner->Object().SetActive(false); }), "ab");
    EXPECT_EQ(notesAfter([&] { _box->Destroy(); }), "");
    EXPECT_FALSE(sequence);
    // The box is gone and its reference empty, so Slide needs another target before the owner's
    // own destruction can be tried.
    _box = &Find("Shelf");
    EXPECT_EQ(notesAfter([&] { _owner->Object().Destroy(); }), "");
}

TEST_F(TweenTest, DiesWithItsSceneAndItsHandleNeverReachesALaterTween) {
    const Tween old = Tween::DelayedCall(_owner, 0.1f, Note('a'));
    Load("[{name: Owner, TweenOwner: {}}]");
    Frames(1);
    Tween::DelayedCall(&Find<TweenOwner>("Owner"), 0.1f, Note('b'));
    old.Kill();
    Wait(0.2f);
    EXPECT_EQ(_notes, "b");
}

}  // namespace
}  // namespace hop
