/*
 * Checks when coroutines started on a component resume, and when they are dropped. The helper
 * routines raise a counter before and after each wait, so the count tells how far a routine has
 * come.
 */
#include "engine/world/Probe.h"

namespace hop {
namespace {

class RoutineTest : public ProbeTest {
protected:
    RoutineTest() { Load("[{name: A, Probe: }, {name: B, Probe: }]"); }

    int _reached = 0;
};

// The counter is passed by pointer and must outlive the routine, which is still suspended after
// the call returns.
template <class Wait>
Routine CountAround(Wait wait, int* reached) {
    ++*reached;
    co_await std::move(wait);
    ++*reached;
}

Routine CountAfter(Action action, int* reached) {
    co_await NextFrame{};
    action();
    ++*reached;
    co_await NextFrame{};
    ++*reached;
}

TEST_F(RoutineTest, GameSecondsFollowTheScaleAndRealSecondsOnlyTheHold) {
    int real = 0;
    Find<Probe>("A").Start(CountAround(Seconds{1}, &_reached));
    Find<Probe>("A").Start(CountAround(RealSeconds{1}, &real));
    Time::SetHeld(true);
    Wait(2);
    Time::SetHeld(false);
    Time::SetScale(0.5f);
    // At half scale a frame adds 1/120 of a game second. The real wait therefore ends on frame 60
    // and the game wait on frame 120.
    Frames(59);
    EXPECT_EQ(real, 1);
    Frames();
    EXPECT_EQ(real, 2);
    Frames(59);
    EXPECT_EQ(_reached, 1);
    Frames();
    EXPECT_EQ(_reached, 2);
}

TEST_F(RoutineTest, ARoutineWaitsForAnotherAndForACondition) {
    bool isOpen = false;
    Find<Probe>("A").Start(CountAround(CountAround(Until([&] { return isOpen; }), &_reached), &_reached));
    Frames(5);
    EXPECT_EQ(_reached, 2);
    isOpen = true;
    Frames();
    // Once the condition holds, the inner routine and the one waiting for it both finish in the
    // same frame.
    EXPECT_EQ(_reached, 4);
}

TEST_F(RoutineTest, ARoutineThatEndsItsOwnerRunsOnlyToItsNextWait) {
    const std::vector<Action> endings{
        [] { Find("A").Destroy(); },
        [] { Find<Probe>("A").StopRoutines(); },
        [] { Find("A").SetParent(&Find("Off")); },
        [] {
            Find<Probe>("A").SetEnabled(false);
            Find<Probe>("A").SetEnabled(true);
        },
    };
    for (const Action& end : endings) {
        Load("[{name: A, Probe: }, {name: Off, active: false}]");
        int reached = 0;
        const RoutineHandle handle = Find<Probe>("A").Start(CountAround(CountAfter(end, &reached), &reached));
        Frames(5);
        // The outer routine counts 1 and the inner one counts 2 after ending its owner.
        // Undisturbed, the pair would reach 4.
        EXPECT_EQ(reached, 2);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, NothingStartsOnAComponentThatIsOff) {
    Find("A").SetActive(false);
    Find<Probe>("A").Start(CountAround(NextFrame{}, &_reached));
    Find("A").SetActive(true);
    Frames(2);
    EXPECT_EQ(_reached, 0);
}

}  // namespace
}  // namespace hop
