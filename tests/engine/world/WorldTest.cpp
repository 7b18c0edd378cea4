/*
 * Checks the world's rules: the order of component steps, destruction, reparenting, scene changes,
 * transforms and event delivery. Most lifecycle tests load a few probes, plan a disturbance for a
 * given diary entry, then compare the diary with the exact order expected. The transform tests
 * compare world positions and ray hits instead, often after reading a place once so that a stale
 * value would show.
 */
#include "engine/physics/Physics.h"
#include "engine/world/Probe.h"

namespace hop {
namespace {

using WorldTest = ProbeTest;

constexpr std::string_view kThree = "[{name: A, Probe: , children: [{name: B, Probe: }]}, {name: C, Probe: }]";

TEST_F(WorldTest, ASceneWakesStepByStepInDocumentOrder) {
    Load(
        "[{name: A, Probe: , children: [{name: B, Probe: {enabled: false}}]}, {name: C, Probe: }, "
        "{name: D, active: false, Probe: }]");
    // Each step finishes for the whole scene before the next begins. The disabled B is created but
    // neither enabled nor started, while D, whose object is inactive, is not even created until it
    // is switched on.
    EXPECT_EQ(Diary::Take(), "A.Create B.Create C.Create A.Enable C.Enable A.Start C.Start");

    Find("D").SetActive(true);
    EXPECT_EQ(Diary::Take(), "D.Create D.Enable");
    EXPECT_EQ(NextFrameDiary(), "D.Start A.Frame C.Frame D.Frame");
}

TEST_F(WorldTest, AStepMayDestroyItsOwnObjectAndHandlesHoldUntilTheFrameEnds) {
    Load(kThree);
    const Ref<Probe> b = &Find<Probe>("B");
    Diary::At("A.Frame", [] { Find("A").Destroy(); });
    Diary::At("C.Frame", [&] { EXPECT_TRUE(b && b->Object().IsDestroyed()); });
    // Destroying A disables it and its child at once, so B gets no frame, but the Destroy steps
    // wait until C has had its turn. Until then the reference to B still holds.
    EXPECT_EQ(NextFrameDiary(), "A.Frame A.Disable B.Disable C.Frame A.Destroy B.Destroy");
    EXPECT_FALSE(b);
    EXPECT_EQ(NextFrameDiary(), "C.Frame");
}

TEST_F(WorldTest, ASearchFindsAReplacementRatherThanWhatWasJustDestroyed) {
    Load("[{name: Holder, children: [{name: Old, Probe: }]}]");
    Find("Old").Destroy();
    // Activating a destroyed object must not bring it back into searches, although it stays around
    // until the frame ends.
    Find("Old").SetActive(true);
    const Probe& replacement = SceneObject::Create("New", &Find("Holder")).Add<Probe>();
    EXPECT_EQ(Find("Holder").GetInChildren<Probe>(), &replacement);
    EXPECT_EQ(Scene::FindAll<Probe>().size(), 1);
}

TEST_F(WorldTest, SwitchingFromInsideASwitchKeepsEnableAndDisablePaired) {
    Load(kThree);
    Find("A").SetActive(false);
    Diary::Take();
    Diary::At("A.Enable", [] { Find("A").SetActive(false); });
    Find("A").SetActive(true);
    // B has no entry: its parent was switched off again before B's turn to be enabled came.
    EXPECT_EQ(Diary::Take(), "A.Enable A.Disable");

    Diary::At("C.Disable", [] { Find("C").SetActive(true); });
    Find("C").SetActive(false);
    // The switch back on inside C.Disable wins, so C is on afterwards and gets its frame.
    EXPECT_EQ(NextFrameDiary(), "C.Frame");
}

TEST_F(WorldTest, ReparentingRescuesFromADoomedParentAndDoomsWhatMovesUnderIt) {
    Load(kThree);
    Diary::At("A.Frame", [] {
        Find("A").Destroy();
        Find("B").SetParent(nullptr);
    });
    Diary::At("A.Destroy", [] { Find("C").SetParent(&Find("A")); });
    // B leaves the doomed A and is enabled again, but gets its next frame only in the following
    // one. C moves under A while A is being destroyed, so it is disabled and destroyed in that
    // same pass.
    EXPECT_EQ(NextFrameDiary(), "A.Frame A.Disable B.Disable B.Enable C.Frame A.Destroy C.Disable C.Destroy");
    EXPECT_EQ(NextFrameDiary(), "B.Frame");
}

TEST_F(WorldTest, OnlyPersistentObjectsAndTheirChildrenOutliveAScene) {
    Load(kThree);
    const Ref<SceneObject> b = &Find("B");
    const Ref<SceneObject> c = &Find("C");
    Find("A").Persist();
    AddFile("scenes/Next", "[{name: D, Probe: }]");

    const auto loading = Scene::LoadWithProgress("Next");
    Frames();
    // The old scene stays alive while the next one loads, so C must still be there after the first
    // frame.
    EXPECT_TRUE(c && loading->Progress > 0 && !loading->IsDone);
    EXPECT_TRUE(WaitUntil([&] { return loading->IsDone; }));
    EXPECT_TRUE(b);
    EXPECT_FALSE(c);
    EXPECT_EQ(NextFrameDiary(), "A.Frame B.Frame D.Frame");

    Restart();
    EXPECT_FALSE(b);
}

TEST_F(WorldTest, PlacesFollowParentsAndSurviveReparenting) {
    Load(
        "[{name: A, at: [1, 0, 0], rotate: [0, 90, 0], scale: 2, children: [{name: B, at: [0, 0, 1]}]}, "
        "{name: C, at: [0, 5, 0], rotate: [30, 0, 0]}]");
    SceneObject& b = Find("B");
    // B's offset of 1 along z is doubled by A's scale and turned onto x by A's 90 degrees, then
    // A's own 1 is added, giving 3.
    EXPECT_LT(Distance(b.Position(), {3, 0, 0}), 1e-5f);
    Find("A").SetPosition({1, 1, 0});
    b.SetParent(&Find("C"));
    EXPECT_LT(Distance(b.Position(), {3, 1, 0}), 1e-5f);
    EXPECT_LT(Distance(b.Forward(), kRight), 1e-5f);
    EXPECT_LT(Distance(b.Scale(), Vector3(2)), 1e-5f);
}

TEST_F(WorldTest, AMoveReachesEveryLeafAndWhatComesToHangFromOne) {
    Load("[{name: A, children: [{name: B, children: [{name: C}]}, {name: D}]}, {name: E, BoxCollider: {}}]");
    const auto x = [](std::string_view name) { return Find(name).Position().x; };
    for (const float to : {5.f, 7.f}) {
        Find("A").SetPosition({to, 0, 0});
        EXPECT_EQ(x("C"), to);
        EXPECT_EQ(x("D"), to);
    }
    // Moved twice unread, then the leaf takes a child that hears moves.
    Find("A").SetPosition({8, 0, 0});
    Find("A").SetPosition({9, 0, 0});
    // Keep::Local leaves E's local place at zero, so its collider lands on D at 9 instead of
    // staying where it was.
    Find("E").SetParent(&Find("D"), Keep::Local);
    EXPECT_TRUE(Physics::Raycast({9, 5, 0}, -kUp));
    EXPECT_EQ(x("D"), 9);
    Find("A").SetPosition({12, 0, 0});
    EXPECT_TRUE(Physics::Raycast({12, 5, 0}, -kUp));
    EXPECT_FALSE(Physics::Raycast({9, 5, 0}, -kUp));
    Find("E").SetParent(nullptr, Keep::Local);
    Find("A").SetPosition({0, 0, 0});
    EXPECT_EQ(x("D"), 0);
    // Released with its local place kept, E returns to the world origin. Keeping the world place
    // would have left it at 12.
    EXPECT_EQ(x("E"), 0);
}

TEST_F(WorldTest, TurningAboutUpAloneAgreesWithTheWholeTurn) {
    Load("[{name: A, rotate: [20, 40, -10]}]");
    SceneObject& a = Find("A");
    for (const float yaw : {0.5f, -3.f, 170.f}) {
        // The turn is multiplied on the right, so it goes about A's own tilted up axis. Components
        // are compared directly, so the same rotation with opposite sign would count as different.
        const Quaternion expected = a.LocalRotation() * Euler(0, yaw, 0);
        a.Rotate({0, yaw, 0});
        EXPECT_LT(glm::length(a.LocalRotation() - expected), 1e-5f) << yaw;
    }
}

class Walker : public Component {
public:
    float Stride = 0.1f;

private:
    void OnPhysicsStep() override { Object().SetPosition(Object().Position() + kForward * Stride); }
};

TEST_F(WorldTest, WhatMovesInPhysicsStepsIsDrawnEvenlyButATeleportIsNotSmeared) {
    AddTypes<Walker>();
    Load("[{name: A, Walker: , children: [{name: B}]}]");
    _frameTime = 1.f / 144;
    Wait(0.1f);
    const auto drawn = [] { return Find("B").DrawnMatrix()[3].z; };
    for (int frame = 0; frame < 20; ++frame) {
        const float before = drawn();
        Frames();
        // A stride of 0.1 per 0.02 second step is a speed of 5. At 144 frames a second many frames
        // contain no step, yet each must draw an equal share of the way.
        EXPECT_NEAR(drawn() - before, 5 * _frameTime, 1e-4f);
    }
    Find<Walker>("A").Stride = 50;
    Wait(0.05f);
    EXPECT_EQ(drawn(), Find("B").Position().z);
}

struct Ping : Event<Ping> {
    int Number = 0;
};

class Hearer : public Component {
    // Subscribes on each enable, so D, inactive at load, begins to listen only when the plan
    // switches it on.
    void OnEnable() override { Listen(&Hearer::OnPing); }
    void OnPing(const Ping& ping) { Diary::Write(Format("{}.{}", Object().Name(), ping.Number)); }
};

TEST_F(WorldTest, ListenersMayComeAndGoDuringDelivery) {
    AddTypes<Hearer>();
    Load("[{name: A, Hearer: }, {name: B, Hearer: }, {name: C, Hearer: }, {name: D, Hearer: , active: false}]");
    Diary::At("A.1", [] {
        Find("A").Destroy();
        Find("B").SetActive(false);
        Find("D").SetActive(true);
        Ping::Raise({.Number = 2});
    });
    Ping::Raise({.Number = 1});
    // The second ping is delivered in full inside the first. The first then skips A and B, which
    // are gone or off, and also D, which joined after it was raised.
    EXPECT_EQ(Diary::Take(), "A.1 C.2 D.2 C.1");
    EXPECT_EQ(Ping::e().Number, 2);
    Restart();
    EXPECT_EQ(Ping::e().Number, 0);
}

class LifelongHearer : public Component {
    void OnStart() override { ListenForLife(&LifelongHearer::OnPing); }
    void OnPing(const Ping& /*ping*/) {}
};

TEST_F(WorldTest, WhatListenedForLifeIsDroppedWithItsSceneThoughNothingWasHeard) {
    AddTypes<LifelongHearer>();
    // The 80 listeners registered here are never sent a ping, so the list has to shrink without
    // the help of a delivery.
    for (int scene = 0; scene < 40; ++scene) Load("[{LifelongHearer: }, {LifelongHearer: }]");
    EXPECT_LE(Ping::Listeners().Count(), 10);
}

}  // namespace
}  // namespace hop
