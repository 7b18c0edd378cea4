#include "engine/render/BlobShadow.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/TestRun.h"

namespace hop {
namespace {

using EffectsTest = TestRun;

TEST_F(EffectsTest, AOneShotEndsItsObjectOnlyOnceTheSystemsBelowHaveRunOut) {
    Load(R"(
- name: Blast
  ParticleSystem: {burst: 5, lifetime: 0.2, ending: Deactivate}
  children: [{ParticleSystem: {burst: 1, delay: 0.4, lifetime: 0.4}}]
)");
    for (int use = 0; use < 2; ++use) {
        Find("Blast").SetActive(true);
        Frames();
        EXPECT_EQ(Find<ParticleSystem>("Blast").Particles().size(), 5);
        Wait(0.7f);
        EXPECT_TRUE(Find("Blast").IsActive());
        Wait(0.2f);
        EXPECT_FALSE(Find("Blast").IsActive());
    }
}

TEST_F(EffectsTest, AStoppedLoopLetsItsParticlesLiveOnAndPlayReachesBelow) {
    Load(R"(
- name: Top
  ParticleSystem: {playOnEnable: false}
  children: [{name: Smoke, ParticleSystem: {playOnEnable: false, loop: true, rate: 10, lifetime: 1, simulationSpeed: 2}}]
)");
    const ParticleSystem& smoke = Find<ParticleSystem>("Smoke");
    Wait(0.3f);
    EXPECT_FALSE(smoke.IsPlaying());
    Find<ParticleSystem>("Top").Play();
    Wait(3);
    EXPECT_NEAR(smoke.Particles().size(), 10, 1);
    Find<ParticleSystem>("Top").Stop();
    Wait(0.25f);
    EXPECT_NEAR(smoke.Particles().size(), 5, 1);
    Wait(0.3f);
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST_F(EffectsTest, ATrailDoesNotSpanATeleport) {
    Load("[{name: Comet, TrailRenderer: {time: 1}}]");
    for (const float x : {1.f, 2.f, 3.f, 80.f, 81.f}) {
        Find("Comet").SetPosition({x, 0, 0});
        Frames();
    }
    EXPECT_EQ(Find<TrailRenderer>("Comet").PositionCount(), 2);
}

TEST_F(EffectsTest, ABlobShadowLiesOnTheGroundBelowAndNotOnItsOwnerOrATrigger) {
    Load(R"(
- {use: blocks/slab, at: [0, -3, 0]}
- {at: [1, -1, 0], BoxCollider: {isTrigger: true}}
- {name: Figure, at: [1, 0, 0], BlobShadow: {}, CapsuleCollider: {center: [0, 1, 0]}}
)");
    Frames();
    const auto spot = Find<BlobShadow>("Figure").Current();
    ASSERT_TRUE(spot);
    EXPECT_LT(Distance(spot->Position, Vector3(1, -3, 0)), 0.01f);
    Find("Figure").SetPosition({9, 0, 0});
    Frames();
    EXPECT_FALSE(Find<BlobShadow>("Figure").Current());
}

}  // namespace
}  // namespace hop
