/*
 * Walks a CharacterMover over solids written as scene text and checks where it ends up. Box, Floor
 * and Slope give the text, Stand loads it together with the hero, and Run makes strides with a
 * small downward pull. Move takes effect at once, so the position can be read straight after it.
 * Tests in which a solid moves also call Step, to let a physics step run.
 */
#include "engine/physics/CharacterMover.h"
#include "support/TestRun.h"

namespace hop {
namespace {

// The gap the mover keeps from what it touches: standing on a floor at y = 0, it is expected at y
// = 0.02.
constexpr float kSkin = 0.02f;
constexpr float kRadius = 0.3f;
constexpr float kStandOff = kRadius + kSkin;
// Smaller than kSkin, so a mover that sank until it touched the floor would fail the checks.
constexpr float kClose = 0.006f;
constexpr float kStride = 0.12f;  ///< A step's run at 6 units a second.
constexpr float kWeight = 0.05f;  ///< A step's pull towards the ground.

std::string Box(Vector3 at, Vector3 size, std::string_view more = "") {
    // The extra fields go inside the entry's braces. When there are none, a trailing comma is
    // left, which YAML allows.
    return Format("- {{layer: Ground, at: [{}, {}, {}], BoxCollider: {{size: [{}, {}, {}]}}, {}}}\n", at.x, at.y, at.z,
                  size.x, size.y, size.z, more);
}

std::string Floor() {
    return Box({0, -1, 0}, {200, 2, 200});
}

/// It rises along +Z from the line y = 0, z = 1.
std::string Slope(float angle) {
    // The turn is about the box's centre, so the centre is placed such that the near edge of its
    // top, at (0, 1, -10) from the centre, falls on (0, 0, 1) whatever the angle. The pitch is
    // negative because a positive one tips forward downwards.
    const Vector3 at = kForward + Euler(-angle, 0, 0) * Vector3(0, -1, 10);
    return Box(at, {40, 2, 20}, Format("rotate: [{}, 0, 0]", -angle));
}

class CharacterMoverTest : public TestRun {
protected:
    // The center of 0.8 is half the height of 1.6, which puts the object's own position at the
    // feet.
    void Stand(const std::string& solids, Vector3 at = {0, kSkin, 0}) {
        Load(solids + Format(R"(
- name: Hero
  layer: Player
  at: [{}, {}, {}]
  CharacterMover: {{radius: 0.3, height: 1.6, center: [0, 0.8, 0]}}
)",
                             at.x, at.y, at.z));
    }

    static CharacterMover& Mover() { return Find<CharacterMover>("Hero"); }
    static Vector3 At() { return Find("Hero").Position(); }

    static void Run(Vector3 heading, int steps) {
        // Tests pass a zero heading to apply the pull alone.
        for (int i = 0; i < steps; ++i) Mover().Move(Normalized(heading) * kStride - kUp * kWeight);
    }

    void Step() {
        // The count is taken when the wait begins, so at least one whole new step has run when it
        // ends.
        WaitUntil([from = Time::PhysicsStepCount()] { return Time::PhysicsStepCount() > from; });
    }
};

TEST_F(CharacterMoverTest, WalksSlopesUpToItsLimitWithoutSlowingCreepingOrHopping) {
    for (const float angle : {10.f, 30.f, 45.f}) {
        SCOPED_TRACE(angle);
        Stand(Floor() + Slope(angle));
        Run(kForward, 50);
        // The full 6 units are covered along z, so climbing costs no pace. Five of them are on the
        // slope, which at 45 degrees means a rise of about 5.
        EXPECT_NEAR(At().z, 50 * kStride, kClose);
        EXPECT_GT(At().y, 4.9f * std::tan(angle * kDegreesToRadians));

        const Vector3 rest = At();
        Run({}, 100);
        // Compared exactly, since the smallest creep would add up while the hero stands idle.
        EXPECT_EQ(At(), rest);

        for (int i = 0; i < 50; ++i) {
            // One stride at a time, because a hop on the way down would show up as a single
            // ungrounded stride.
            Run(-kForward, 1);
            ASSERT_TRUE(Mover().IsGrounded()) << i;
        }
        EXPECT_NEAR(Distance(At(), kUp * kSkin), 0, kClose);
    }
}

TEST_F(CharacterMoverTest, NeitherClimbsNorStandsOnASteeperSlope) {
    for (const float angle : {50.f, 75.f}) {
        SCOPED_TRACE(angle);
        Stand(Floor() + Slope(angle));
        Run({1, 0, 1}, 100);
        EXPECT_NEAR(At().y, kSkin, kClose);
        // The slope stops the part of the stride along z, but the part along x, 0.12 * 0.707, must
        // survive in full: about 8.49 after 100 strides.
        EXPECT_NEAR(At().x, 100 * kStride * std::sqrt(0.5f), 0.05f);

        // Dropped from above the slope, the hero must slide down to the floor instead of coming to
        // rest on it.
        Find("Hero").SetPosition({0, 6, 2.2f});
        Run({}, 400);
        EXPECT_NEAR(At().y, kSkin, kClose);
    }
}

TEST_F(CharacterMoverTest, TakesStepsUpToItsStepHeightAtAnyPace) {
    for (const float pace : {0.01f, kStride, 0.4f}) {
        for (const float height : {0.05f, 0.15f, 0.3f, 0.4f}) {
            SCOPED_TRACE(Format("{} high at {}", height, pace));
            Stand(Floor() + Box({0, height / 2, 6}, {10, height, 10}));
            // The number of moves shrinks as the pace grows, so the way is about 3 units at each
            // pace. The box begins at z = 1, and a hero who gets past 2.7 has climbed it.
            for (int i = 0; i < ToInt(3 / pace); ++i) Mover().Move({0, -kWeight, pace});
            EXPECT_NEAR(At().y, kSkin + (height <= 0.3f ? height : 0), kClose);
            EXPECT_EQ(At().z > 2.7f, height <= 0.3f);
        }
    }
}

TEST_F(CharacterMoverTest, DoesNotNoticeSeamsInFloorsOrWallsEvenFarOut) {
    // The kerb and the wall above it share the face x = 1, and the hero starts at its stand-off
    // from it. The kerb is 0.2 high, low enough to step on were the wall not there. Seams come at
    // intervals of 1 and 0.7, so they fall at ever different points of a stride. Near z = 1200
    // floats are about 0.0001 apart.
    Stand(Box({0, -1, 1200}, {4, 2, 1}, "repeat: {count: 40, step: [0, 0, 1]}") +
              Box({2, 0.1f, 1200}, {2, 0.2f, 0.7f}, "repeat: {count: 60, step: [0, 0, 0.7]}") +
              Box({2, 1.2f, 1200}, {2, 2, 0.7f}, "repeat: {count: 60, step: [0, 0, 0.7]}"),
          {1 - kStandOff, kSkin, 1200});
    for (int i = 0; i < 300; ++i) {
        const float before = At().z;
        Mover().Move({0.05f, -kWeight, 0.113f});
        ASSERT_NEAR(At().z - before, 0.113f, 0.004f) << i;
        ASSERT_NEAR(At().y, kSkin, 0.002f) << i;
        ASSERT_NEAR(At().x, 1 - kStandOff, 0.003f) << i;
    }
}

TEST_F(CharacterMoverTest, ComesToRestInCorners) {
    for (const float angle : {15.f, 45.f, 70.f}) {
        SCOPED_TRACE(angle);
        Stand(Floor() + Box({0, 2, 4}, {0.2f, 4, 30}, Format("rotate: [0, {}, 0]", angle)) +
              Box({0, 2, 4}, {0.2f, 4, 30}, Format("rotate: [0, {}, 0]", -angle)));
        Run({0.1f, 0, 1}, 100);
        const Vector3 rest = At();
        // The walls cross at z = 4, each turned by the angle from the z axis. The hero's centre
        // stays 0.32 from a face, 0.42 from the wall's middle, which at 45 degrees is 0.42 / 0.707
        // = 0.59 short of the crossing.
        EXPECT_NEAR(rest.z, 4 - (kStandOff + 0.1f) / std::sin(angle * kDegreesToRadians), 0.02f);
        for (int i = 0; i < 20; ++i) {
            Run({0.1f, 0, 1}, 1);
            ASSERT_LT(Distance(At(), rest), 0.001f);
        }
    }
}

TEST_F(CharacterMoverTest, StopsUnderCeilingsAndIsNotWedgedIntoTheFloor) {
    // The first ceiling has its underside at y = 2. The second sinks along +Z, so walking on leads
    // into a narrowing wedge.
    Stand(Floor() + Box({0, 2.5f, 0}, {4, 1, 4}) + Box({0, 1.5f, 10}, {4, 0.2f, 10}, "rotate: [15, 0, 0]"));
    Mover().Move({0.5f, 3, 0});
    // The 1.6 high hero stops with its feet at 0.38, and the sideways part of the move is not
    // lost.
    EXPECT_NEAR(At().y, 2 - 1.6f - kSkin, kClose);
    EXPECT_NEAR(At().x, 0.5f, kClose);

    Run(kForward, 200);
    EXPECT_LT(At().z, 10);
    EXPECT_NEAR(At().y, kSkin, kClose);
}

TEST_F(CharacterMoverTest, StandsOnAnEdgeSlipsOffBeyondItAndScramblesBackWhenItTries) {
    const std::string platform = Box({0, -1, -2}, {4, 2, 4});
    // The platform ends at z = 0. With the centre 0.15 beyond, the hero must stay put exactly; at
    // 0.28, almost the whole radius, it slips off.
    Stand(platform, {0, 0.1f, 0.15f});
    Run({}, 50);
    EXPECT_TRUE(Mover().IsGrounded());
    EXPECT_EQ(At().z, 0.15f);

    Stand(platform, {0, 0.1f, 0.28f});
    Run({}, 50);
    EXPECT_LT(At().y, -1);

    // Starts clear of the edge and 0.15 below the top, as if just fallen off, and must get back up
    // by heading for it.
    Stand(platform, {0, -0.15f, 0.4f});
    Run(-kForward, 12);
    EXPECT_NEAR(At().y, kSkin, kClose);
}

TEST_F(CharacterMoverTest, WalksUpAConvexRampOntoARoundPad) {
    Stand(Floor() + R"(
- layer: Ground
  at: [0, 0, 1]
  scale: [2, 2, 4]
  ConvexCollider: {points: [[-1, 0, 0], [1, 0, 0], [-1, 0, 1], [1, 0, 1], [-1, 1, 1], [1, 1, 1]]}
- {layer: Ground, at: [0, 1, 8], CylinderCollider: {radius: 3, height: 2}}
)");
    // The ramp rises from z = 1 to 5 and meets the pad's rim at y = 2. The 70 strides make 8.4
    // units, which ends on the pad.
    Run(kForward, 70);
    EXPECT_NEAR(At().z, 70 * kStride, 0.02f);
    EXPECT_NEAR(At().y, 2 + kSkin, kClose);
    Run({1, 0, 1}, 40);
    EXPECT_LT(At().y, 1.8f) << "a square pad would still be underfoot";
}

TEST_F(CharacterMoverTest, LandsOnAThinFloorAtAHundredUnitsASecond) {
    Stand(Box({}, {4, 0.01f, 4}), {0, 30.7f, 0});
    // The 30 moves have to cover a fall of 30.7, so each is over a unit long, a hundred times the
    // floor's thickness. Testing just the end of each move would miss the floor.
    for (int i = 0; i < 30; ++i) Mover().Move({0.01f, -100 * Time::kPhysicsStep, 0});
    EXPECT_NEAR(At().y, 0.005f + kSkin, kClose);
}

TEST_F(CharacterMoverTest, LeavesSolidsThatItStartsIn) {
    // Two slabs meet at x = 0, right beside the hero. The shortest way out of one leads sideways
    // into the other, so leaving them one by one could go on without end.
    const std::string twoSlabs = Box({-5, -2, 0}, {10, 4, 20}) + Box({5, -2, 0}, {10, 4, 20});
    const std::pair<std::string, float> cases[] = {
        {Floor(), -0.1f}, {Floor(), -1.9f}, {twoSlabs, -3.5f}, {Box({0, -0.05f, 0}, {20, 0.1f, 20}), -1}};
    for (const auto& [solids, height] : cases) {
        Stand(solids, {0.05f, height, 0});
        Run({}, 5);
        EXPECT_NEAR(At().y, kSkin, kClose) << height;
    }
}

TEST_F(CharacterMoverTest, IsPushedByAMovingSolidAndNeverCrushedThroughTheFloor) {
    Stand(Box({0, -0.05f, 0}, {40, 0.1f, 40}) + Box({0, 1, -2}, {3, 2, 1}, "name: Ram"));
    SceneObject& ram = Find("Ram");
    for (int i = 0; i < 40; ++i) {
        ram.SetPosition(ram.Position() + kForward * 0.1f);
        Step();
    }
    // The ram ends with its front at z = 2.5. The hero is never told to move here, so the push
    // comes from the physics steps.
    EXPECT_NEAR(At().z, 2.5f + kStandOff, kClose);

    for (int i = 0; i <= 40; ++i) {
        // The ram's underside comes down from y = 2 to the floor, right over the hero, who can
        // then escape only sideways.
        ram.SetPosition({0, 3 - 0.05f * static_cast<float>(i), 2.8f});
        Step();
        ASSERT_GT(At().y, -kRadius);
    }
    Run({}, 5);
    EXPECT_NEAR(At().y, kSkin, kClose);
    EXPECT_GT(std::abs(At().z - 2.8f), 0.5f + kRadius - kClose);
}

TEST_F(CharacterMoverTest, RidesARisingTurningPlatformWithoutHovering) {
    Stand(Box({0, -0.5f, 0}, {6, 1, 6}, "name: Lift"), {2, kSkin, 0});
    SceneObject& lift = Find("Lift");
    for (int i = 0; i < 90; ++i) {
        // The seat is taken before the lift moves. Carrying the hero to the same seat afterwards
        // gives the move that follows both the rise and the turn.
        const Vector3 seat = lift.ToLocal(At());
        lift.SetPose(lift.Position() + Vector3(0.03f, 0.08f, 0), Euler(0, 1, 0) * lift.Rotation());
        Mover().Move(lift.ToWorld(seat) - At());
        Step();
    }
    EXPECT_LT(Distance(lift.ToLocal(At()), {2, 0.5f + kSkin, 0}), kClose);
}

TEST_F(CharacterMoverTest, NeverEndsInsideAnythingInAJumbleOfSolids) {
    Stand(Floor() + R"(
- layer: Ground
  repeat: {count: 60}
  at: [$(noise(i) * 16 - 8), $(noise(i + 100) * 2), $(noise(i + 200) * 16 - 8)]
  rotate: [$(noise(i + 300) * 90), $(noise(i + 400) * 90), 0]
  scale: $(0.5 + noise(i + 500) * 1.5)
  BoxCollider: {}
  CylinderCollider: {center: [1, 0, 0], height: 0.5}
)",
          {0, 6, 0});
    const std::vector<Collider*> solids = Scene::FindAll<Collider>();
    for (int i = 0; i < 4000; ++i) {
        // The whole-number division keeps a heading for 25 moves, then turns it by 137 degrees.
        const float heading = static_cast<float>(i / 25) * 137;
        // Subtracting a tenth of the position draws the hero back to the middle, so that it stays
        // among the solids.
        const Vector3 wanted = Normalized(Euler(0, heading, 0) * kForward - Flat(At()) / 10.f) * kStride;
        const Vector3 before = At();
        Mover().Move(wanted + kUp * (i % 40 < 8 ? 0.15f : -0.12f));
        // A requested move is at most about 0.19 long, so a jump well beyond that would mean the
        // hero was thrown out of a solid.
        ASSERT_LT(Distance(before, At()), 0.55f) << i;
        for (const Collider* solid : solids) {
            // The mover is itself among the colliders found, so it is skipped.
            ASSERT_TRUE(solid == &Mover() || !solid->Shape().Touches(Mover().Shape())) << i;
        }
    }
}

}  // namespace
}  // namespace hop
