/*
 * Plays small scenes of moving, turning, scaling and spawning objects and checks where they are at
 * chosen moments. Each test loads a scene written as text, lets game time pass with `Wait` or
 * `Frames`, and looks the objects up by name. Waits add up within a test, so changing one shifts
 * what all the later checks see. Expected places mostly follow from speed times elapsed time, and
 * the looser tolerances leave room for the frames in between.
 */
#include "level/LevelRun.h"
#include "level/movers/ActionScale.h"
#include "level/movers/MoveToPath.h"
#include "level/movers/StraightMovers.h"
#include "level/movers/TweenMovers.h"

namespace hop {
namespace {

class LevelMovers : public LevelRun {};

TEST_F(LevelMovers, ShuttleRestsAtBothEndsDoesNotDriftAndStartsOverWhenEnabled) {
    Load(R"(
- name: Slab
  at: [1, 0, 0]
  Tally: {}
  MoveShuttle: {_addPos: [0, 0, 4], _eventOut: Tally.Add}
)");
    Wait(1.25f);
    EXPECT_TRUE(IsAt("Slab", {1, 0, 4}));
    // Twenty more rounds of 3 s must add no drift. The total is now 62.75 s, which is 2.75 s into
    // the 21st round: the slab is home again and has reported once a round, 21 times.
    Wait(1.5f + 3 * 20);
    EXPECT_TRUE(IsAt("Slab", {1, 0, 0}));
    EXPECT_EQ(CountAt("Slab"), 21);

    // At 63.5 s the slab is half a second into a new round. Going off and on must put it back at
    // its start at once, and 1.25 s later it is at the far end, just as after the load.
    Wait(0.75f);
    Find("Slab").SetActive(false);
    Find("Slab").SetActive(true);
    EXPECT_TRUE(IsAt("Slab", {1, 0, 0}));
    Wait(1.25f);
    EXPECT_TRUE(IsAt("Slab", {1, 0, 4}));
}

TEST_F(LevelMovers, ForceMoveLandsOnceWhereTheOutMoveWouldBelowATurnedParent) {
    Load(R"(
- at: [10, 0, 0]
  rotate: [0, 90, 0]
  children:
    - {name: Moved, at: [0, 1, 0], MoveShuttle: {_addPos: [0, 0, 4], _isLoop: false, _hasReturn: false}}
    - {name: Forced, at: [0, 1, 0], MoveShuttle: {_addPos: [0, 0, 4], _waitForStart: 99}}
)");
    Wait(2);
    // The `_waitForStart` of 99 keeps Forced from setting out by itself, so only this call can
    // move it. Moved has made the same trip in the ordinary way and gives the expected place below
    // the turned parent.
    Find<MoveShuttle>("Forced").ForceMove();
    EXPECT_TRUE(IsAt("Forced", Find("Moved").Position()));
    // Once sent back, Forced ignores a second `ForceMove`: it stays at its start, the parent's
    // (10, 0, 0) plus its own height of 1.
    Find<MoveShuttle>("Forced").ForcePrevius();
    Find<MoveShuttle>("Forced").ForceMove();
    EXPECT_TRUE(IsAt("Forced", {10, 1, 0}));
}

TEST_F(LevelMovers, TweenStartsFromItsReferenceAndRestsDifferentlyAtEachEnd) {
    Load(R"(
- {name: Start, at: [5, 0, 0]}
- {name: Slab, MoveTween: {_addPos: [0, 2, 0], _refPosition: /Start, _timeDelayIn: 3, _timeDelayOut: 0}}
)");
    // Slab has no position of its own, so the 5 comes from `_refPosition`.
    EXPECT_TRUE(IsAt("Slab", {5, 0, 0}));
    Wait(3.9f);
    EXPECT_TRUE(IsAt("Slab", {5, 2, 0}));
    Wait(2.2f);
    EXPECT_TRUE(IsAt("Slab", {5, 2, 0}));
}

TEST_F(LevelMovers, HolderRunsOnlyWhileItIsStoodOn) {
    Load(R"(
- use: visitor
- name: Lift
  layer: Trigger
  BoxCollider: {size: [2, 30, 2], isTrigger: true}
  HolderMovingPlatform: {_targetMask: Player, _isAwake: false, _addPos: [0, 10, 0], _timeOut: 10, _easeOut: Linear}
)");
    // Ten units in 10 s with linear easing make 1 unit a second, so the height counts the seconds
    // ridden: 2 after the first visit, still 2 after 3 s alone, then 3. The box is 30 tall so that
    // the visitor, who stays at the origin, remains inside it while the lift climbs.
    Wait(1);
    Visit();
    Wait(2);
    Leave();
    Wait(3);
    EXPECT_TRUE(IsAt("Lift", {0, 2, 0}, 0.1f));
    Visit();
    Wait(1);
    EXPECT_TRUE(IsAt("Lift", {0, 3, 0}, 0.15f));
}

TEST_F(LevelMovers, OnePathEndsAndALoopGoesRound) {
    Load(R"(
- {name: A, at: [0, 0, 0]}
- {name: B, at: [0, 0, 3]}
- {name: C, at: [4, 0, 3]}
- {name: Once, PathMove: {_pathPoint: [/A, /B, /C]}, MoveToPath: {_pathMove: ., _speed: 1, _isAutoMovePath: true}}
- name: Round
  PathMove: {_pathPoint: [/A, /B, /C], _pathType: Loop}
  MoveToPath: {_pathMove: ., _speed: 1, _isAutoMovePath: true, IsRotatePath: true, _speedRotate: 10}
- {name: Empty, PathMove: {_pathType: Loop}, MoveToPath: {_pathMove: ., _speed: 1, _isAutoMovePath: true}}
- {name: Lost, MoveToPath: {_isAutoMovePath: true}}
)");
    // The sides of the triangle are 3, 4 and 5 long, so a round takes 12 s at speed 1. Once stops
    // at C after 7 s. Round has 5 s left after its first round: 3 to B and 2 towards C, which
    // makes (2, 0, 3), facing right.
    Wait(12 + 5);
    EXPECT_TRUE(IsAt("Once", {4, 0, 3}, 0.05f));
    EXPECT_TRUE(IsAt("Round", {2, 0, 3}, 0.3f));
    EXPECT_LT(Angle(Find("Round").Forward(), kRight), 2);
    EXPECT_NEAR(Find<MoveToPath>("Round").Velocity().x, 1, 0.01f);
    // Lost is the one mover without a `_pathMove`, and it may complain once, not at each frame.
    // Empty has a path without points, which the run must simply survive.
    EXPECT_EQ(Logged("Not path reference"), 1);
}

TEST_F(LevelMovers, SpawnersWaitThenReuseWhatHasRunItsCourse) {
    AddFile("templates/ball", R"(
name: Ball
MoveToPath: {Name: Ball, IsRecycleOnDisable: true, _speed: 1}
Destructure: {_timeToDestruct: 4}
)");
    Load(R"(
- {name: A, at: [0, 0, 1]}
- {name: B, at: [0, 0, 50]}
- {name: Path, PathMove: {_pathPoint: [/A, /B]}}
- {name: Pooled, ObjSpawnMoveToPath: {_waitForStart: 2, _timeRespawn: 3, _pathMove: /Path, _poolerObj: ball}}
- {name: Plain, SpawnFireBall: {_timeSpawn: 1, _fireBallTemplate: {Destructure: {_timeToDestruct: 2.5}}}}
)");
    Wait(1.9f);
    EXPECT_TRUE(Find("Pooled").Children().empty());
    // The first ball appears at 2 s on A, at z = 1, and has flown for 1 s.
    Wait(1.1f);
    ASSERT_EQ(Find("Pooled").Children().size(), 1U);
    EXPECT_NEAR(Find("Pooled").Children()[0]->Position().z, 2, 0.1f);
    // A pooled ball lives 4 s and a new one is due every 3 s, so two overlap and two objects are
    // enough. Plain spawns each second what lives 2.5 s, hence three.
    Wait(20);
    EXPECT_EQ(Find("Pooled").Children().size(), 2U);
    EXPECT_EQ(Find("Plain").Children().size(), 3U);
}

TEST_F(LevelMovers, StraightMoversFollowTheirOwnAxes) {
    Load(R"(
- {name: Trap, rotate: [0, 90, 0], TrapMovement: {_isVertical: false, _speed: 1}}
- {name: Once, rotate: [0, 90, 0], ActionMove: {_destination: [0, 0, 2], _speed: 1}}
- {name: Loop, ActionMove: {_destination: [0, 0, 2], _speed: 1, _moveType: Loop}}
)");
    Frames();
    EXPECT_TRUE(IsAt("Trap", {-1, 0, 0}, 0.05f));
    Wait(1.9f);
    EXPECT_TRUE(IsAt("Trap", {0.9f, 0, 0}, 0.05f));
    // Neither `ActionMove` sets out before this call, so the 5 s count from here. Loop covers its
    // 2 units twice and is 1 unit into the third pass.
    Find<ActionMove>("Once").Active();
    Find<ActionMove>("Loop").Active();
    Wait(5);
    EXPECT_TRUE(IsAt("Once", {2, 0, 0}, 0.05f));
    EXPECT_TRUE(IsAt("Loop", {0, 0, 1}, 0.25f));
}

TEST_F(LevelMovers, RotatorsTurnAtTheirRates) {
    Load(R"(
- {name: Trap, TrapRotation: {_speed: 10, _rotY: true}}
- {name: InFrames, RotateAuto: {_offset: [0, 1, 0]}}
- {name: InSteps, RotateAuto: {_offset: [0, 1, 0], UpdateType: 1}}
- {name: Locked, rotate: [20, 0, 30], ActionRotate: {LockX: true, LockZ: true, Speed: 10}}
)");
    Wait(3);
    for (const char* name : {"Trap", "InFrames", "InSteps", "Locked"}) {
        EXPECT_NEAR(Find(name).EulerAngles().y, 30, 0.5f) << name;
    }
    EXPECT_NEAR(Find("Locked").EulerAngles().x, 20, 0.1f);
}

TEST_F(LevelMovers, ScalerPulsesAndOnlyAnAwakeOneComesBackAfterBeingOff) {
    Load(R"(
- name: Group
  children:
    - {name: Awake, Tally: {}, ActionScale: {_normalScale: [1, 1, 1], _scale: [2, 2, 2], _isAwake: true, _eventIn: Tally.Add}}
    - {name: Once, Tally: {}, ActionScale: {_normalScale: [1, 1, 1], _scale: [2, 2, 2], _eventIn: Tally.Add}}
)");
    // Both report twice in 0.6 s. After the pause Awake adds two more, while Once stays at 2 and
    // must rest at its normal scale, not at the size it had when it was cut off.
    Wait(0.6f);
    Find("Group").SetActive(false);
    Wait(1);
    Find("Group").SetActive(true);
    Wait(0.6f);
    EXPECT_EQ(CountAt("Awake"), 4);
    EXPECT_EQ(CountAt("Once"), 2);
    EXPECT_EQ(Find("Once").LocalScale(), Vector3(1));
}

}  // namespace
}  // namespace hop
