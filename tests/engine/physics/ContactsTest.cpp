/*
 * Checks which contact events are heard, by whom and in what order. ContactEar writes what it
 * hears into a list kept for the run, and Steps runs physics and then empties that list, so an
 * expectation covers just what was heard since the call before. The lists are mostly compared in
 * order, which makes the sequence of events part of the contract.
 */
#include <gmock/gmock.h>

#include "engine/physics/CharacterMover.h"
#include "engine/physics/RigidBody.h"
#include "support/TestRun.h"

namespace hop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Heard : std::vector<std::string> {};

// Notes read as listener, event, other side: "Zone enters Hero" was heard by Zone. Stays are
// counted and not noted, as they would otherwise fill the list at each step.
class ContactEar : public Component {
public:
    Action OnEnter;
    int Stays = 0;

private:
    void Note(std::string_view what, const Collider& other) {
        PerRun<Heard>().push_back(Format("{} {} {}", Object().Name(), what, other.Object().Name()));
    }
    void OnTriggerEnter(Collider& other) override {
        // Noted before the action runs, so the list keeps its order even if the action switches
        // objects off.
        Note("enters", other);
        if (OnEnter) OnEnter();
    }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { Note("leaves", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("hits", collision.Other); }
};

class ContactsTest : public TestRun {
protected:
    ContactsTest() {
        // The type is registered first, since the zone template names it.
        AddTypes<ContactEar>();
        AddFile("templates/hero", "{name: Hero, layer: Player, CharacterMover: {radius: 0.3}}");
        AddFile("templates/zone", "{layer: Trigger, BoxCollider: {isTrigger: true}, ContactEar: {}}");
        AddFile("templates/slab", "{name: Slab, layer: Ground, at: [0, -0.05, 0], BoxCollider: {size: [20, 0.1, 20]}}");
    }

    /// What was heard in so many physics steps.
    std::vector<std::string> Steps(int count = 1) {
        WaitUntil([until = Time::PhysicsStepCount() + count] { return Time::PhysicsStepCount() >= until; });
        // Hands over the list and leaves an empty one for the next call.
        return std::exchange(PerRun<Heard>(), {});
    }

    static CharacterMover& Mover() { return Find<CharacterMover>("Hero"); }
};

TEST_F(ContactsTest, BothSidesHearEnterStayAndExitWithExitsFirst) {
    Load(R"(
- {use: zone, name: Next, at: [0, 0, 2]}
- {use: zone, name: Zone}
- {use: hero, ContactEar: {}}
)");
    EXPECT_THAT(Steps(4), ElementsAre("Zone enters Hero", "Hero enters Zone"));
    // Four steps have run: the first gives the enter and the other three a stay each.
    EXPECT_EQ(Find<ContactEar>("Zone").Stays, 3);
    Find("Hero").SetPosition({0, 0, 2});
    // Both contacts change within one step, and the exits must be heard before the enters.
    EXPECT_THAT(Steps(), ElementsAre("Zone leaves Hero", "Hero leaves Zone", "Next enters Hero", "Hero enters Next"));
}

TEST_F(ContactsTest, NeedsAMovingSideLayersThatMeetAndTheTrueShapes) {
    Load(R"(
- {use: zone, name: Zone, rotate: [0, 45, 0]}
- {name: Still, layer: Player, SphereCollider: {}}
- {name: Stranger, layer: Debris, SphereCollider: {}, RigidBody: {isKinematic: true}}
- {use: hero, at: [0.7, 0, 0.7]}
- {name: Crate, layer: Bot, at: [-0.9, 0, 0.9], BoxCollider: {}, RigidBody: {isKinematic: true}}
)");
    // Each object misses by one rule. Still has nothing that moves, and Stranger's layer does not
    // meet the zone's. Hero and Crate are near enough for the bounds of the turned zone to reach
    // them, but not for its true shape.
    EXPECT_THAT(Steps(), IsEmpty());
    // Becoming a child of the hero gives Still a moving side, while Crate now comes 0.1 nearer on
    // both axes.
    Find("Still").SetParent(&Find("Hero"));
    Find("Crate").SetPosition({-0.8f, 0, 0.8f});
    EXPECT_THAT(Steps(), ElementsAre("Zone enters Still", "Zone enters Crate"));
    Find("Zone").SetLocalScale(Vector3(2));
    EXPECT_THAT(Steps(), ElementsAre("Zone enters Hero"));
}

TEST_F(ContactsTest, AFastMoverTouchesAThinTriggerButATeleportDoesNot) {
    Load(R"(
- {use: zone, name: Gate, at: [0, 0, 5], scale: [4, 4, 0.01]}
- {use: hero, children: [{name: HitBox, layer: PlayerHitBox, BoxCollider: {isTrigger: true}}]}
)");
    // The move begins and ends clear of the gate, so only the path between can touch it. The hit
    // box, a child of the hero, must be swept along too.
    Mover().Move({0, 0, 9});
    EXPECT_THAT(Steps(), ElementsAre("Gate enters Hero", "Gate enters HitBox"));
    EXPECT_THAT(Steps(), ElementsAre("Gate leaves Hero", "Gate leaves HitBox"));
    Mover().Move({0, 0, -1});
    // The hero goes from z = 8 to z = 4, across the gate at 5, but by being placed there. The
    // short move before it must not cause that jump to be swept.
    Find("Hero").SetPosition({0, 0, 4});
    EXPECT_THAT(Steps(), IsEmpty());
}

TEST_F(ContactsTest, WhatIsSwitchedOffGivesNoExitHearsNoMoreAndEntersAnew) {
    Load(R"(
- {use: hero, ContactEar: {}}
- {use: zone, name: Coin}
- {use: zone, name: Zone}
)");
    // Coin is switched off while the hero hears of it, so Coin never hears its own enter and the
    // hero gets no exit.
    Find<ContactEar>("Hero").OnEnter = [] { Find("Coin").SetActive(false); };
    EXPECT_THAT(Steps(2), ElementsAre("Hero enters Coin", "Hero enters Zone", "Zone enters Hero"));

    // Off and on again between two steps ends the contact silently, so it is entered anew with no
    // exit before it.
    Find("Zone").SetActive(false);
    Find("Zone").SetActive(true);
    EXPECT_THAT(Steps(), ElementsAre("Hero enters Zone", "Zone enters Hero"));
    Find("Zone").Destroy();
    EXPECT_THAT(Steps(3), IsEmpty());
}

TEST_F(ContactsTest, AMoverSwitchedOffAndOnBetweenStepsHasMerelyMoved) {
    Load("[{use: hero}, {use: zone, name: Zone}]");
    Steps();
    const auto teleport = [](Vector3 to) {
        // Unlike the zone in the test above, a mover keeps its contacts through this. A small
        // shift is silent, and a far one gives an ordinary exit.
        Mover().SetEnabled(false);
        Find("Hero").SetPosition(to);
        Mover().SetEnabled(true);
    };
    teleport({0.1f, 0, 0});
    EXPECT_THAT(Steps(), IsEmpty());
    teleport({9, 0, 0});
    EXPECT_THAT(Steps(), ElementsAre("Zone leaves Hero"));
}

TEST_F(ContactsTest, TheMoverCollidesOnceWithWhatItStandsOnOrOnlyBumps) {
    Load("[{use: hero, at: [0, 2, 0]}, {use: slab, ContactEar: {}}]");
    Mover().Move({0, -5, 0});
    EXPECT_THAT(Steps(5), ElementsAre("Slab hits Hero"));
    Mover().Move(kUp);
    EXPECT_THAT(Steps(), IsEmpty());
    // The hero lands and leaves again before a step runs, and the bump must still be reported,
    // once.
    Mover().Move({0, -5, 0});
    Mover().Move(kUp);
    EXPECT_THAT(Steps(2), ElementsAre("Slab hits Hero"));
}

TEST_F(ContactsTest, AThrownBodyLandsOnAThinFloorRestsAndFallsWhenTheFloorGoes) {
    for (const std::string shape : {"SphereCollider: {radius: 0.25}", "BoxCollider: {size: [0.5, 0.5, 0.5]}",
                                    "CylinderCollider: {radius: 0.25, height: 0.5}"}) {
        SCOPED_TRACE(shape);
        // The collider sits on a child, while the body and the listener are on Coin, which must
        // hear the child's collisions as its own.
        Load(Format(R"(
- use: slab
- {{name: Coin, at: [0, 9, 0], RigidBody: {{mass: 2}}, ContactEar: {{}}, children: [{{layer: Debris, {}}}]}}
)",
                    shape));
        // With a mass of 2, the impulse gives 60 units a second downwards, enough to pass the 0.1
        // thick slab between two steps.
        Find<RigidBody>("Coin").AddImpulse({2, -120, 0});
        EXPECT_THAT(Steps(300), testing::Contains("Coin hits Slab"));
        const Vector3 rest = Find("Coin").Position();
        EXPECT_NEAR(rest.y, 0.25f, 0.03f);
        EXPECT_THAT(Steps(20), IsEmpty());
        EXPECT_EQ(Find("Coin").Position(), rest);

        // The body lies still by now and must notice that its support is gone. Fifty steps are one
        // second, in which a free fall covers about 4.9 units, from 0.25 to about -4.7.
        Find("Slab").SetActive(false);
        Steps(50);
        EXPECT_NEAR(Find("Coin").Position().y, -4.7f, 0.3f);
    }
}

TEST_F(ContactsTest, AShotFliesByItsVelocityThroughAThinTargetUntilFrozen) {
    Load(R"(
- {name: Target, layer: Enemy, at: [0, 0, 5.3], BoxCollider: {size: [2, 2, 0.05]}, ContactEar: {}}
- {name: Shot, layer: Projectile, SphereCollider: {radius: 0.1, isTrigger: true}, RigidBody: {useGravity: false}}
)");
    RigidBody& shot = Find<RigidBody>("Shot");
    shot.Velocity = kForward * 100.f;
    // The shot moves 2 units a step, from 4 to 6 in the third, so it is never on the target at the
    // end of a step and has to be found along the way.
    EXPECT_THAT(Steps(3), ElementsAre("Target enters Shot"));
    shot.Constraints = Constraints::FreezeAll;
    // Set again after the freeze, to show that a frozen body ignores its velocity and stays at z =
    // 6.
    shot.Velocity = kForward * 100.f;
    Steps(3);
    EXPECT_NEAR(Find("Shot").Position().z, 6, 0.001f);
}

}  // namespace
}  // namespace hop
