/*
 * Loads small scenes from text and puts rays, sphere casts and overlaps to the static Physics
 * functions, then compares points, normals and object names with values worked out by hand. Scenes
 * go through Load, and objects are found again by name, so the names in the scene text and in the
 * checks must agree. Several checks follow a change with no frame between, while others run frames
 * first, so that both states of the colliders are searched.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "support/TestRun.h"

namespace hop {
namespace {

using testing::ElementsAre;

class PhysicsTest : public TestRun {
protected:
    // Keeps the order of the span, so that ElementsAre checks the sorting as well as the contents.
    static std::vector<std::string> NamesOf(std::span<Collider*> colliders) {
        std::vector<std::string> names;
        for (const Collider* collider : colliders) names.push_back(collider->Object().Name());
        return names;
    }
};

// Everything is scaled by 2 and met at x 0.6. The box's top is at (1 + 0.5) * 2 = 3. The sphere
// has radius 1, so it is met at sqrt(1 - 0.36) = 0.8. The capsule's upper cap is the same sphere
// raised by 2. The convex slope runs along x + y = 2, which gives 1.4.
TEST_F(PhysicsTest, RaysMeetEveryShapeWhereItsSurfaceIs) {
    const float diagonal = std::sqrt(0.5f);
    const std::tuple<std::string, float, Vector3> cases[] = {
        {"BoxCollider: {size: [500, 1, 500], center: [0, 1, 0]}", 3, kUp},
        {"SphereCollider: {radius: 0.5}", 0.8f, {0.6f, 0.8f, 0}},
        {"CapsuleCollider: {height: 3}", 2.8f, {0.6f, 0.8f, 0}},
        {"CylinderCollider: {height: 3}", 3, kUp},
        {"ConvexCollider: {points: [[0, 0, -1], [0, 0, 1], [1, 0, 0], [0, 1, 0]]}", 1.4f, {diagonal, diagonal, 0}},
    };
    for (const auto& [collider, height, normal] : cases) {
        SCOPED_TRACE(collider);
        Load(Format("- {{at: [0, 0, 900], scale: 2, {}}}", collider));
        // The direction is three long, yet the distance expected below is in world units, so it
        // must not scale with the direction.
        const std::optional<RayHit> hit = Physics::Raycast({0.6f, 50, 900}, {0, -3, 0});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->Point.y, height, 0.002f);
        EXPECT_NEAR(hit->Distance, 50 - height, 0.002f);
        EXPECT_LT(Distance(hit->Normal, normal), 0.005f);
        // The reach ends 0.1 short of the surface.
        EXPECT_FALSE(Physics::Raycast({0.6f, 50, 900}, -kUp, 49.9f - height));
        EXPECT_FALSE(Physics::Raycast({0.6f, height - 0.05f, 900}, -kUp)) << "it starts inside";
    }
}

TEST_F(PhysicsTest, QueriesHeedMasksTriggersSwitchesAndTheTransformsOfThisInstant) {
    Load(R"(
- {name: Wall, layer: Ground, at: [0, 0, 9], BoxCollider: {}}
- {name: Zone, layer: Trigger, at: [0, 0, 3], BoxCollider: {isTrigger: true}}
)");
    // The sphere's centre passes at x 0.7, outside the boxes' half width of 0.5, but its radius
    // reaches in to 0.4. A plain ray would miss both.
    const auto seen = [](LayerMask mask, Triggers triggers) {
        const std::optional<RayHit> hit = Physics::SphereCast({0.7f, 0, 0}, 0.3f, kForward, 20, mask, triggers);
        return hit ? hit->Collider->Object().Name() : "";
    };
    EXPECT_EQ(seen(LayerMask::All(), Triggers::Include), "Zone");
    EXPECT_EQ(seen(LayerMask::All(), Triggers::Ignore), "Wall");
    EXPECT_EQ(seen(LayerMask::Of(*Layers::Find("Ground")), Triggers::Include), "Wall");
    // Between the changes, the still colliders settle, as they are searched otherwise then.
    Frames(3);
    Find("Zone").SetActive(false);
    EXPECT_EQ(seen(LayerMask::All(), Triggers::Include), "Wall");
    Frames(3);
    // The wall now ends at x 0.3, which the sphere's edge at 0.4 just misses. Its other side
    // reaches -0.7, so the check at -0.9 with radius 0.25 touches it only in the new place.
    Find("Wall").SetPosition({-0.2f, 0, 9});
    EXPECT_EQ(seen(LayerMask::All(), Triggers::Include), "");
    EXPECT_TRUE(Physics::CheckSphere({-0.9f, 0, 9}, 0.25f));
    Frames(3);
    Find("Wall").SetPosition({0, 0, 40});
    EXPECT_FALSE(Physics::CheckSphere({-0.9f, 0, 9}, 0.25f));
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 40}, 0.25f));
    Frames(3);
    Find("Zone").SetActive(true);
    EXPECT_EQ(seen(LayerMask::All(), Triggers::Include), "Zone");
}

TEST_F(PhysicsTest, OverlapsFillTheRoomNearestFirst) {
    Load(R"(
- {name: Far, at: [3, 0, 3], BoxCollider: {}}
- {name: Near, at: [1, 0, 1], SphereCollider: {}}
- {name: Aside, at: [2, 0, -2], CylinderCollider: {}}
)");
    // Room for two of the three. Far is 4.2 away against 1.4 and 2.8, so it is the one dropped.
    std::array<Collider*, 2> room{};
    EXPECT_THAT(NamesOf(Physics::OverlapSphere({}, 9, room)), ElementsAre("Near", "Aside"));
    // The extents are halves: the long one reaches 5 each way. Turned by 45 degrees it lies along
    // x = z, through Near and Far, and by -45 along x = -z, through Aside.
    EXPECT_THAT(NamesOf(Physics::OverlapBox({}, {0.5f, 1, 5}, Euler(0, 45, 0), room)), ElementsAre("Near", "Far"));
    EXPECT_THAT(NamesOf(Physics::OverlapBox({}, {0.5f, 1, 5}, Euler(0, -45, 0), room)), ElementsAre("Aside"));
}

TEST_F(PhysicsTest, AFlatConvexColliderIsAFault) {
    EXPECT_THAT(FaultOf("- ConvexCollider: {points: [[0, 0, 0], [1, 0, 0], [0, 0, 1], [1, 0, 1]]}"),
                testing::HasSubstr("one plane"));
}

}  // namespace
}  // namespace hop
