/*
 * Runs particle systems, trails, draped lines and blob shadows for set times and checks their
 * counts, points and active states, without drawing. The times are picked to fall clearly before
 * or after the moment when something should end, so they depend on the rates, delays and lifetimes
 * in the scene text. Ground for the lines and shadows comes from colliders in the same scene.
 */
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
    // The second use shows that switching the object on again starts both systems afresh.
    for (int use = 0; use < 2; ++use) {
        Find("Blast").SetActive(true);
        Frames();
        EXPECT_EQ(Find<ParticleSystem>("Blast").Particles().size(), 5);
        Wait(0.7f);
        // Its own particles are gone after 0.2, but the child's single one is born at 0.4 and
        // lives until 0.8. So the object is still on at 0.7 and off at 0.9.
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
    // At double speed a particle lives half a second and 20 are born each second, so about 10 are
    // alive at a time.
    EXPECT_NEAR(smoke.Particles().size(), 10, 1);
    Find<ParticleSystem>("Top").Stop();
    Wait(0.25f);
    // A quarter of a second is half of a life at this speed, so half of them are left. After 0.55
    // in all the last has gone, and only then does the system stop playing.
    EXPECT_NEAR(smoke.Particles().size(), 5, 1);
    Wait(0.3f);
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST_F(EffectsTest, ATrailDoesNotSpanATeleport) {
    Load("[{name: Comet, TrailRenderer: {time: 1}}]");
    // The leap from 3 to 80 must start the trail anew, which leaves only the points at 80 and 81.
    for (const float x : {1.f, 2.f, 3.f, 80.f, 81.f}) {
        Find("Comet").SetPosition({x, 0, 0});
        Frames();
    }
    EXPECT_EQ(Find<TrailRenderer>("Comet").PositionCount(), 2);
}

// Two banks with water between them, and a step up onto the far one.
TEST_F(EffectsTest, ADrapedLineLiesOnTheGroundAndArcsOverTheGapAndUpTheStep) {
    // The near bank ends at z 3 and the far one runs from 5 to 9, both with their tops at 0. The
    // ledge behind has its top at 1, and the water lies at -3.
    Load(R"(
- {name: Near, layer: Ground, BoxCollider: {size: [4, 1, 6], center: [0, -0.5, 0]}}
- {name: Far, at: [0, 0, 7], layer: Ground, BoxCollider: {size: [4, 1, 4], center: [0, -0.5, 0]}}
- {name: Ledge, at: [0, 1, 11], layer: Ground, BoxCollider: {size: [4, 2, 4], center: [0, -1, 0]}}
- {name: Water, at: [0, -3, 0], layer: Ground, BoxCollider: {size: [40, 1, 40], center: [0, -0.5, 0]}}
- {name: Guide, LineRenderer: {points: [[0, 1, -2], [0, 2, 12]], drape: {ground: Ground, arc: 1.4}}}
- {name: Plain, LineRenderer: {points: [[0, 1, -2], [0, 2, 12]]}}
)");
    Wait(0.1f);
    LineRenderer& guide = Find<LineRenderer>("Guide");
    // A copy, because the line is laid again below and its new end is compared with this one.
    const std::vector<Vector3> points(guide.DrawnPositions().begin(), guide.DrawnPositions().end());
    ASSERT_GT(points.size(), 10u);
    float highestOverGap = 0;
    for (const Vector3& point : points) {
        EXPECT_GT(point.y, -0.01f) << "into the water or the ground at z " << point.z;
        if (point.z > 3.2f && point.z < 4.8f) highestOverGap = std::max(highestOverGap, point.y);
        if (point.z < 2.5f || (point.z > 5.5f && point.z < 8.5f)) {
            // On flat ground the line floats 0.12 above it, although its ends were given at
            // heights 1 and 2.
            EXPECT_NEAR(point.y, 0.12f, 0.01f) << point.z;
        }
        if (point.z > 9.5f) {
            EXPECT_GT(point.y, 0.9f) << "through the ledge at z " << point.z;
        }
    }
    EXPECT_GT(highestOverGap, 1);
    EXPECT_NEAR(points.front().y, 0.12f, 0.01f);
    EXPECT_NEAR(points.back().y, 1.12f, 0.01f);
    // The count is of the points that were given, not of the many that draping draws.
    EXPECT_EQ(guide.PositionCount(), 2);
    EXPECT_EQ(Find<LineRenderer>("Plain").DrawnPositions().size(), 2u);

    // It is laid again only once an end has moved more than a little.
    guide.SetPosition(1, {0, 2, 12.1f});
    Frames();
    EXPECT_EQ(guide.DrawnPositions().back(), points.back());
    guide.SetPosition(1, {0, 2, 11});
    Frames();
    EXPECT_NEAR(guide.DrawnPositions().back().z, 11, 0.01f);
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
    // The trigger at y -1 is straight between the figure and the slab, and the figure's own
    // capsule is around its feet. The spot has to pass both and lie on the slab.
    EXPECT_LT(Distance(spot->Position, Vector3(1, -3, 0)), 0.01f);
    Find("Figure").SetPosition({9, 0, 0});
    Frames();
    // Beyond the slab there is no ground to lie on, so there is no spot.
    EXPECT_FALSE(Find<BlobShadow>("Figure").Current());
}

}  // namespace
}  // namespace hop
