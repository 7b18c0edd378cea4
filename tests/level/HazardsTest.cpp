/*
 * Places one hazard or breakable at a time in a bare scene and checks when it acts, how strongly
 * and how it recovers. A visitor object plays the part of the player: Visit, Leave and SendVisitor
 * move it in and out of the triggers, and the waits are worked out from the speeds and delays in
 * the scene text. Several checks look just before and just after an expected moment, so a change
 * to a delay in the text needs the same change in the numbers below it.
 */
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "game/events/GameEvents.h"
#include "level/LevelRun.h"
#include "level/breakables/Breakables.h"
#include "level/breakables/Snowball.h"
#include "level/hazards/WaterAttack.h"
#include "player/Health.h"

namespace hop {
namespace {

class LevelHazards : public LevelRun {};

TEST_F(LevelHazards, StairSinksUnderAVisitorAndRisesAfterOneThatWasSwitchedOff) {
    Load(R"(
- use: visitor
- name: Step
  layer: Trigger
  BoxCollider: {size: [2, 10, 2], isTrigger: true}
  Stair: {_targetMask: Player, _speedFall: 1, _speedRevive: 2, _offsetDrop: [0, -3, 0]}
)");
    Visit();
    Wait(4);
    EXPECT_TRUE(IsAt("Step", {0, -3, 0}));

    Leave();
    Wait(0.2f);
    Visit();
    Wait(1);
    EXPECT_TRUE(IsAt("Step", {0, -3, 0})) << "a new entry ends the rise";

    Find("Visitor").SetActive(false);
    // The visitor vanishes without leaving, which must still free the step. The rise itself takes
    // 1.5 seconds, 3 units at speed 2, and the 1.1 seconds cover the time before it starts.
    Wait(1.1f + 1.5f);
    EXPECT_TRUE(IsAt("Step", {}, 0.1f));
}

TEST_F(LevelHazards, WhatVanishesIsGoneOnTimeAndComesBackEvenIfItWasSwitchedOffMeanwhile) {
    struct Case {
        std::string_view Component;
        float GoneAt;
        float BackAt;
    };
    // Both times count from the visit. For PlatformHidden a delay of 1 and a fade of 0.5 give 1.5;
    // for BrigdeBreak a break after 1 and a return 2 later give 3.
    for (const Case& each : {
             Case{"PlatformHidden: {_targetMask: Player, _delay: 1, _fadeDuration: 0.5}", 1.5f, 3},
             Case{"StairTransparent: {_targetMask: Player, _mesh1: Top, _mesh2: Top, BoxCollison: .}", 0.5f, 2.5f},
             Case{"BridgeHidden: {_targetMask: Player, _canBreak: true}", 2, 4},
             Case{"BrigdeBreak: {_targetMask: Player, _delayBreak: 1, _delayActive: 2}", 1, 3},
         }) {
        SCOPED_TRACE(each.Component);
        Load(Format(R"(
- use: visitor
- name: Floor
  layer: Trigger
  BoxCollider: {{isTrigger: true}}
  MeshRenderer: {{}}
  {}
  children: [{{name: Top, at: [0, 1, 0], MeshRenderer: {{}}, RigidBody: {{useGravity: false}}}}]
)",
                    each.Component));
        const auto isSolid = [] { return Find<Collider>("Floor").IsEnabled(); };
        // Checks that nothing has changed 0.2 seconds before the expected moment and then allows
        // 0.3 seconds for the change, so it may come at most about 0.1 late.
        const auto expectChangeAfter = [&](float seconds, bool becomesSolid) {
            Wait(seconds - 0.2f);
            EXPECT_NE(isSolid(), becomesSolid);
            EXPECT_TRUE(WaitUntil([&] { return isSolid() == becomesSolid; }, 0.3f));
        };
        Visit();
        // Leaving at once shows that the sequence, once started, runs on without the visitor.
        Leave();
        expectChangeAfter(each.GoneAt, false);
        expectChangeAfter(each.BackAt - each.GoneAt, true);

        Visit();
        Leave();
        Wait(each.GoneAt + 0.3f);
        // Switches the floor off and on while it is gone. It has to recover from that by itself,
        // with its child active and back in its place.
        Find("Floor").SetActive(false);
        Find("Floor").SetActive(true);
        Wait(3);
        EXPECT_TRUE(isSolid());
        EXPECT_TRUE(Find("Top").IsActive());
        EXPECT_TRUE(IsAt("Top", {0, 1, 0}));
    }
}

TEST_F(LevelHazards, ShardsFallFromTheirShapeWhereverTheNextPaneBreaks) {
    AddFile("templates/shards", R"(
BreakChild: {Name: Shards, IsRecycleOnDisable: true}
Destructure: {}
children: [{name: Shard, at: [1, 0, 0], RigidBody: {useGravity: false}}]
)");
    Load(R"(
- use: visitor
- name: Pane$i
  repeat: {count: 3, step: [0, 0, 10]}
  layer: Trigger
  BoxCollider: {isTrigger: true}
  GlassBreak: {_targetMask: Player, _canBreak: $(i > 0), _delayDestroy: 0, _breakObject: shards}
)");
    Visit();
    // Pane0 cannot break, so only the panes at 10 and 20 are visited here. The shards of the first
    // have fallen below -3 when the second breaks, and they must start from their shape again, 1
    // to the side of the new pane.
    for (const float z : {10.f, 20.f}) {
        SendVisitor({0, 0, z});
        EXPECT_TRUE(IsAt("Shard", {1, 0, z}, 0.15f));
        Wait(2);
        EXPECT_LT(Find("Shard").Position().y, -3);
    }
    EXPECT_TRUE(Scene::FindAnywhere("Pane0"));
    EXPECT_FALSE(Scene::FindAnywhere("Pane1"));
}

TEST_F(LevelHazards, DamageVolumeHurtsOnEntryAndThenOncePerDelay) {
    Load(R"(
- {use: visitor, Health: {_hp: 100, _isShowHealthBarWhenHit: false}}
- layer: Hazard
  BoxCollider: {isTrigger: true}
  TriggerDamageCaused: {_targetMask: Player, _damage: 10, _timeDelayBetweenDamage: 1}
)");
    Wait(0.1f);
    Visit();
    EXPECT_EQ(Find<Health>("Visitor").Value(), 90);
    Wait(2.5f);
    // The entry took 10, and the delays that end after 1 and 2 seconds take 10 each, which leaves
    // 70.
    EXPECT_EQ(Find<Health>("Visitor").Value(), 70);
}

TEST_F(LevelHazards, FloodNeverSinksAndKeepsToItsLevels) {
    Load(R"(
- {name: L$i, repeat: {count: 3, step: [0, 2, 0]}}
- {name: Flood, WaterAttack: {_pointStart: [/L0, /L1, /L2], _speed: 4}}
)");
    auto& flood = Find<WaterAttack>("Flood");
    flood.StartWater();
    EXPECT_FALSE(flood.Object().IsActive());
    // Index 1 lifts the flood to height 2. Index 0 would lower it and 99 is past the list, so both
    // leave it where it is.
    for (const int index : {1, 0, 99}) {
        flood.UpWater(index);
        Wait(1);
        EXPECT_TRUE(IsAt("Flood", {0, 2, 0}, 0.05f)) << index;
    }
    // Unlike UpWater, this moves at once, may go down and limits the index to the list: 99 gives
    // the top level and -5 the bottom one.
    flood.ForceIndex(99);
    EXPECT_TRUE(IsAt("Flood", {0, 4, 0}));
    flood.ForceIndex(-5);
    EXPECT_TRUE(IsAt("Flood", {}));
}

TEST_F(LevelHazards, BreakablesFireTheirLastEventOnce) {
    Load(R"(
- {name: Broken, Tally: {}}
- {name: Vase, ObjBreak: {_countBreak: 2, _eventBreak: {on: /Broken, call: Tally.Add}}}
- {name: Guard$i, repeat: {count: 2}, Health: {_hp: 1}}
- {name: Group, Tally: {}, TriggerDestroy: {_listHealth: [/Guard0, /Guard1], EventDestroyAll: Tally.Add}}
)");
    auto& vase = Find<ObjBreak>("Vase");
    // The vase takes two hits. The first breaks nothing, the second fires the event and a third
    // must not fire it again.
    for (const int broken : {0, 1, 1}) {
        vase.TakeDamage();
        EXPECT_EQ(CountAt("Broken"), broken);
    }
    Find<Health>("Guard0").TakeDamage(5, {});
    EXPECT_EQ(CountAt("Group"), 0);
    Find<Health>("Guard1").TakeDamage(5, {});
    EXPECT_EQ(CountAt("Group"), 1);
}

TEST_F(LevelHazards, SnowballEatsUpToItsCapAndHurtsByItsSize) {
    Load(R"(
- name: Ball
  layer: Projectile
  scale: 10
  SphereCollider: {radius: 0.05, isTrigger: true}
  RigidBody: {isKinematic: true}
  Snowball: {_damage: 2, _targetMask: Enemy, _eatMask: Breakable, _speed: 5, _scaleValue: 6, _maxScale: 20}
- {name: Food, layer: Breakable, at: [0, 0, 3], BoxCollider: {}, repeat: {count: 3, step: [0, 0, 3]}}
- {name: Boss, layer: Enemy, at: [0, 0, 20], BoxCollider: {}, Health: {_hp: 100, _isShowHealthBarWhenHit: false}}
)");
    Find<Snowball>("Ball").SetDestination(kForward);
    Wait(5);
    EXPECT_FALSE(Find("Food").IsActive());
    EXPECT_FALSE(Find("Ball").IsActive());
    // Starting from 10, the ball grows by 6 for its first meal and is held at 20 from the second
    // on. Damage is 2 for each unit of size, so the boss loses 40 of its 100.
    EXPECT_EQ(Find<Health>("Boss").Value(), 60);
}

TEST_F(LevelHazards, DeathExplosionTakesItsVictimsColoursAndCount) {
    Load(
        "[{use: game/managers}, {name: Victim, Health: {_hp: 1, _spawnExplosion: .}, SpawnDeadExplosion: {_color: "
        "00ff00}}]");
    Find<Health>("Victim").TakeDamage(5, kForward);
    // The explosion is looked up only after these frames, as the hit alone need not have produced
    // it yet.
    Frames(2);
    const auto* explosion = Scene::FindFirst<ParticleSystem>();
    ASSERT_TRUE(explosion);
    ASSERT_EQ(explosion->Particles().size(), 40U);
    EXPECT_EQ(explosion->Particles().front().Color, (Color{0, 1, 0, 1}));
}

TEST_F(LevelHazards, CameraShakesForWhatIsNearOrEverywhereAndNeverForNoTime) {
    Load("[{name: Hero}, {name: Eye, ChaseCamera: {follow: /Hero}, CameraNoise: {}, CameraShake: {}}]");
    const float& gain = Find<CameraNoise>("Eye").AmplitudeGain;
    // The hero stands at the origin, 4 away from this shake, whose range is 3, so nothing happens.
    // The range of -1 in the next one means everywhere.
    EventCameraShake::Trigger({4, 0, 0}, 3, 1, 1);
    EXPECT_EQ(gain, 0);
    EventCameraShake::Trigger({4, 0, 0}, -1, 1, 1);
    Wait(0.8f);
    EXPECT_EQ(gain, 1);
    // Arrives 0.8 seconds into the first shake, which lasts one second. The stronger gain must
    // still hold 0.8 seconds later, when the first would long be over, and end after its own
    // second.
    EventCameraShake::Trigger({2, 0, 0}, 3, 2, 1);
    Wait(0.8f);
    EXPECT_EQ(gain, 2);
    Wait(0.3f);
    EXPECT_EQ(gain, 0);
    // One that lasts no time does not shake for ever.
    EventCameraShake::Trigger({2, 0, 0}, 3, 2, 0);
    Frames(2);
    EXPECT_EQ(gain, 0);
}

}  // namespace
}  // namespace hop
