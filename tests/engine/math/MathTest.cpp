/*
 * Pins the rotation helpers and the random range to fixed examples, with small tolerances for
 * float rounding.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"

namespace hop {
namespace {

TEST(Math, EulerAnglesFollowTheHouseConventionAndReadBack) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    // Angles must read back within 0 to 360. At a pitch of 90, yaw and roll turn about the same
    // axis, and the turn must come back as yaw with roll 0.
    for (const Vector3& angles : {Vector3(20, 350, 10), Vector3(340, 100, 200), Vector3(0, 0, 0), Vector3(90, 30, 0)}) {
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.05f) << angles.x;
    }
}

TEST(Math, LookRotationCopesWithEveryDirection) {
    // A zero direction has no heading and gives the default rotation.
    EXPECT_EQ(LookRotation({}), Quaternion());
    for (const Vector3& direction : {kUp, -kUp, -kForward, Normalized(Vector3(1, 2, 3))}) {
        EXPECT_LT(Distance(LookRotation(direction) * kForward, direction), 1e-5f);
    }
}

TEST(Math, RandomIntegersExcludeTheUpperBound) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its bound.
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace hop
