/*
 * Bakes navigation meshes from small scenes written as text, then checks the mesh, the paths over
 * it and the agents that walk them. Most tests start from two isles with a gap between them, which
 * can be crossed over a link. Faults in the scene text are checked by their message and line, so
 * the line count of the texts matters. Agents are given a destination and then watched while
 * frames run.
 */
#include <gmock/gmock.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "support/TestRun.h"

namespace hop {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

/// Two isles, the second higher and in another tile, with a wall half across the first.
constexpr std::string_view kIsles = R"(
- NavSurface: {layers: Ground}
- {layer: Ground, at: [0, -1, 10], BoxCollider: {size: [12, 2, 24]}}
- {layer: Ground, at: [-2, 2, 10], BoxCollider: {size: [8, 4, 0.1]}}
- {layer: Ground, at: [0, 0, 32], active: false, CylinderCollider: {radius: 6, height: 2}}
)";
// The link starts at its object, z = 21.8, just inside the first isle's edge at z = 22. Its end is
// relative to that, so it lands at [0, 1, 26.3], just inside the second isle, which begins at z =
// 26 with its top at y = 1.
constexpr std::string_view kJump = "- {at: [0, 0, 21.8], NavLink: {end: [0, 1, 4.5], area: 2}}\n";

class NavigationTest : public TestRun {
protected:
    void LoadIsles(std::string_view more = "") { Load(Format("{}{}", kIsles, more)); }

    static NavPath::Outcome Between(Vector3 from, Vector3 to) {
        NavPath path;
        Navigation::CalculatePath(from, to, path);
        return path.Status;
    }

    static bool IsAt(const NavAgent& agent, Vector3 place, float within = 0.1f) {
        return Distance(agent.Object().Position(), place) < within;
    }
};

TEST_F(NavigationTest, BakesOnlyStillSolidsOfItsLayersAndNothingInsideThem) {
    // One near miss per rule: a layer the surface does not name, a trigger, a child of an ignored
    // object, a body that can move and a slab too steep to walk on. The last box stands on the
    // first isle and buries the floor from z = 13.5 to 18.5.
    LoadIsles(R"(
- {layer: Hazard, at: [40, 0, 0], BoxCollider: {size: [4, 1, 4]}}
- {layer: Ground, at: [50, 0, 0], BoxCollider: {size: [4, 1, 4], isTrigger: true}}
- {at: [60, 0, 0], NavIgnore: {}, children: [{layer: Ground, BoxCollider: {size: [4, 1, 4]}}]}
- {layer: Ground, at: [70, 0, 0], RigidBody: {isKinematic: true}, BoxCollider: {size: [4, 1, 4]}}
- {layer: Ground, at: [80, 0, 0], rotate: [60, 0, 0], BoxCollider: {size: [4, 0.2, 6]}}
- {layer: Ground, at: [0, 4, 16], BoxCollider: {size: [5, 8, 5]}}
)");
    for (const float x : {40.f, 50.f, 60.f, 70.f, 80.f}) EXPECT_FALSE(Navigation::NearestPoint({x, 0, 0}, 4)) << x;
    // The nearest floor outside the box is 2.5 units away, so a search of 2 finds nothing unless
    // mesh was left inside it.
    EXPECT_FALSE(Navigation::NearestPoint({0, 0, 16}, 2));
    // The far isle is inactive in the scene and is still expected in the mesh. Its top at y = 1 is
    // 2.5 below this point, out of reach, but 1.5 below the next one.
    EXPECT_FALSE(Navigation::NearestPoint({0, 3.5f, 32}, 2));
    EXPECT_LT(Distance(Navigation::NearestPoint({0, 2.5f, 32}, 2).value(), {0, 1, 32}), 0.06f);
}

TEST_F(NavigationTest, PathsGoRoundWallsAndOverLinksInTheirDirectionOnly) {
    LoadIsles();
    // Partial means that the goal is on the mesh but cannot be reached, here because of the gap.
    // Invalid is for a goal with no mesh near it.
    EXPECT_EQ(Between({}, {0, 1, 32}), NavPath::Outcome::Partial);
    EXPECT_EQ(Between({}, {90, 0, 0}), NavPath::Outcome::Invalid);
    // The wall spans x = -6 to 2, so the line at x = 0 meets it and the one at x = 4 passes.
    EXPECT_TRUE(Navigation::IsBlocked({}, {0, 0, 20}));
    EXPECT_FALSE(Navigation::IsBlocked({4, 0, 0}, {4, 0, 20}));

    LoadIsles(kJump);
    EXPECT_EQ(Between({0, 1, 32}, {}), NavPath::Outcome::Partial);
    NavPath path;
    ASSERT_TRUE(Navigation::CalculatePath({}, {0, 1, 32}, path));
    EXPECT_EQ(path.Status, NavPath::Outcome::Complete);
    for (size_t i = 1; i < path.Corners.size(); ++i) {
        // Both isles are flat, so a rise of more than 0.5 between two corners can only be the
        // link. That leg leaves the mesh and must read as blocked, and the others must not.
        const bool isLink = path.Corners[i].y - path.Corners[i - 1].y > 0.5f;
        EXPECT_EQ(Navigation::IsBlocked(path.Corners[i - 1], path.Corners[i]), isLink) << i;
    }

    LoadIsles("- NavLink: {start: [0, 0, 21.8], end: [0, 1, 26.3], isTwoWay: true}");
    EXPECT_EQ(Between({0, 1, 32}, {}), NavPath::Outcome::Complete);
}

TEST_F(NavigationTest, ALinkThatDoesNotAttachIsAFaultWithItsLine) {
    // With no start given, the link begins at its object, the origin, which is on the first isle.
    // Its end at z = 24 hangs over the gap.
    EXPECT_THAT(FaultOf(Format("{}- NavLink: {{end: [0, 1, 24]}}", kIsles)),
                AllOf(HasSubstr(":6:"), HasSubstr("does not end on")));
    EXPECT_THAT(FaultOf(Format("{}- NavLink: {{start: [0, 3, 20], end: [0, 1, 30]}}", kIsles)),
                HasSubstr("does not start on"));
}

TEST_F(NavigationTest, ALinkEndThatNamesAnObjectMustLandOnIt) {
    constexpr std::string_view kNamedIsles = R"(
- NavSurface: {layers: Ground}
- {name: Near, layer: Ground, at: [0, -1, 10], BoxCollider: {size: [12, 2, 24]}}
- {name: Far, layer: Ground, at: [0, 0, 32], children: [{layer: Ground, CylinderCollider: {radius: 6, height: 2}}]}
)";
    // The points are not measured from the named objects: Near stands at z = 10, yet 21.8 is still
    // its edge. Far has its collider on a child, which counts as landing on Far.
    Load(Format("{}- NavLink: {{start: {{on: ~Near, at: [0, 0, 21.8]}}, end: {{on: ~Far, at: [0, 1, 26.3]}}}}",
                kNamedIsles));
    EXPECT_EQ(Between({}, {0, 1, 32}), NavPath::Outcome::Complete);

    const std::vector<std::pair<std::string, std::string>> cases{
        {"start: {on: ~Far, at: [0, 0, 21.8]}, end: [0, 1, 26.3]", "starts at [0.0, 0.0, 21.8], which is not on /Far"},
        {"start: [0, 0, 21.8], end: {on: ~Near, at: [0, 1, 26.3]}", "ends at [0.0, 1.0, 26.3], which is not on /Near"},
        {"start: [0, 0, 21.8], end: {on: ~Far, by: [0, 1, 26.3]}", "a link's end takes 'on' and 'at', not 'by'"},
        {"start: [0, 0, 21.8], end: {at: [0, 1, 26.3]}", "a link's end names the object it lands on"},
    };
    for (const auto& [link, fault] : cases) {
        EXPECT_THAT(FaultOf(Format("{}- NavLink: {{{}}}", kNamedIsles, link)),
                    AllOf(HasSubstr(":5:"), HasSubstr(fault)))
            << link;
    }
}

TEST_F(NavigationTest, AFaultOfTheBakeNamesTheColliderOrLinkAndTheUsesThatLedToIt) {
    AddFile("templates/test-nav", R"(
far-link: {NavLink: {end: [0, 1, 24]}}
wide:
  params: {width: 1}
  layer: Ground
  BoxCollider: {size: [$width, 1, $width]}
)");
    // A width of 1e4 needs about 417 by 417 tiles of 24 units, far over 1024. In the last case
    // each number is within the limit of 1000000, but six scales of 1e6 times the width make 1e42,
    // more than a float can hold.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{use: test-nav/far-link}", "templates/test-nav.yaml:2: the link "},
        {"{use: test-nav/wide, width: 3e38}", "scenes/Test.yaml:6: expected a number from -1000000 to 1000000"},
        {"{layer: Ground, at: [0, -3e38, 0], BoxCollider: {}}", "scenes/Test.yaml:6: expected a number from"},
        {"{layer: Ground, scale: 3e38, BoxCollider: {}}", "scenes/Test.yaml:6: expected a number from"},
        {"{use: test-nav/wide, width: 1e4}",
         "templates/test-nav.yaml:6: this reaches over 10002 by 10002 units, and "
         "the navigation mesh would need more than 1024 tiles of 24 units"},
        {"{scale: 1e3, children: [{use: test-nav/wide, width: 1e3}]}", "templates/test-nav.yaml:6: this reaches over "},
        {"{scale: 1e6, children: [{scale: 1e6, children: [{scale: 1e6, children: [{scale: 1e6, children: [{scale: 1e6, "
         "children: [{scale: 1e6, children: [{use: test-nav/wide, width: 1e6}]}]}]}]}]}]}",
         "templates/test-nav.yaml:6: this is too large: its scale, times those of the objects that hold it"},
    };
    for (const auto& [object, fault] : cases) {
        EXPECT_THAT(FaultOf(Format("{}- {}", kIsles, object)),
                    AllOf(StartsWith(fault), HasSubstr("scenes/Test.yaml:6")))
            << object;
    }
}

TEST_F(NavigationTest, AnAgentWalksUpARampAndStairsWithItsFeetOnThem) {
    Load(R"(
- NavSurface: {}
- {at: [0, -1, 0], BoxCollider: {size: [4, 2, 4]}}
- at: [0, 0, 2]
  ConvexCollider: {size: [1, 3, 5], points: [[-1, 0, 0], [1, 0, 0], [-1, 0, 1], [1, 0, 1], [-1, 1, 1], [1, 1, 1]]}
- {at: [0, 2.5, 7.5], BoxCollider: {size: [2, 1, 1]}, repeat: {count: 5, step: [0, 0.3, 1]}}
- {name: Bot, NavAgent: {}}
)");
    NavAgent& bot = Find<NavAgent>("Bot");
    // The ramp climbs from y = 0 at z = 2 to y = 3 at z = 7. Five stairs follow, their tops 0.3
    // apart from 3 to 4.2, and the goal is on the last.
    ASSERT_TRUE(bot.SetDestination({0, 4.2f, 11.4f}));
    ASSERT_TRUE(WaitUntil([&] { return bot.Object().Position().z > 4.5f; }));
    // Halfway along the ramp, at z = 4.5, its surface is at y = 1.5.
    EXPECT_NEAR(bot.Object().Position().y, 1.5f, 0.25f);
    EXPECT_TRUE(WaitUntil([&] { return IsAt(bot, {0, 4.2f, 11.4f}, 0.2f); }));
}

TEST_F(NavigationTest, AnAgentWaitsAtALinkUntilItIsCompletedUnlessItCrossesByItself) {
    LoadIsles(Format("{}- {{name: Bot, NavAgent: {{speed: 6, autoTraverseLinks: false}}}}", kJump));
    NavAgent& bot = Find<NavAgent>("Bot");
    ASSERT_TRUE(bot.SetDestination({2, 1, 32}));
    ASSERT_TRUE(WaitUntil([&] { return bot.IsOnLink(); }));
    // Copied, because its end is still needed after CompleteLink.
    const NavCrossing link = *bot.CurrentLink();
    EXPECT_EQ(link.Area, 2);
    EXPECT_TRUE(IsAt(bot, link.Start, 0.3f));

    // While the agent waits on the link its object may be moved freely, even into the air over the
    // gap, and must be left there.
    bot.Object().SetPosition({0, 3, 24});
    Wait(0.5f);
    EXPECT_TRUE(IsAt(bot, {0, 3, 24}));
    bot.CompleteLink();
    EXPECT_TRUE(IsAt(bot, link.End));
    EXPECT_TRUE(WaitUntil([&] { return IsAt(bot, {2, 1, 32}); }));

    ASSERT_TRUE(bot.Warp({0, 0.5f, 18}));
    EXPECT_FALSE(bot.HasPath());
    bot.AutoTraverseLinks = true;
    bot.SetDestination({2, 1, 32});
    EXPECT_TRUE(WaitUntil([&] { return IsAt(bot, {2, 1, 32}); }));
}

TEST_F(NavigationTest, AgentsHopAlongSmallPadsWhereEachLinkStartsWhereTheLastEnded) {
    // 21 pads joined by 20 links, so the last pad is at 20 times the step, (26, 10, 60). Pads are
    // just 1.4 wide, which leaves an agent hardly any floor between landing and the next link. The
    // way back needs the links to be two-way.
    Load(R"(
- NavSurface: {}
- {at: [0, -0.5, 0], CylinderCollider: {radius: 0.7, height: 1}, repeat: {count: 21, step: [1.3, 0.5, 3]}}
- {NavLink: {end: [1.3, 0.5, 3], isTwoWay: true}, repeat: {count: 20, step: [1.3, 0.5, 3]}}
- {NavAgent: {speed: 5}, repeat: {count: 3}}
)");
    for (const Vector3& goal : {Vector3(26, 10, 60), Vector3()}) {
        std::vector<NavAgent*> underWay = Scene::FindAll<NavAgent>();
        for (NavAgent* bot : underWay) ASSERT_TRUE(bot->SetDestination(goal));
        const auto haveAllArrived = [&] {
            // An agent is struck off when it first arrives, so being pushed aside later does not
            // count against it.
            std::erase_if(underWay, [&](const NavAgent* bot) { return IsAt(*bot, goal, 0.3f); });
            return underWay.empty();
        };
        EXPECT_TRUE(WaitUntil(haveAllArrived, 30));
    }
}

TEST_F(NavigationTest, AnAgentStopsResumesKeepsItsDistanceAndIsNotKnockedOffTheMesh) {
    LoadIsles("- {name: Bot, NavAgent: {stoppingDistance: 1.5}}");
    NavAgent& bot = Find<NavAgent>("Bot");
    EXPECT_FALSE(bot.SetDestination({90, 0, 0}));
    bot.SetDestination({0, 0, 8});
    bot.IsStopped = true;
    // The pushes add up to 12 units, but the floor ends at x = 6, so the agent must be held near
    // that edge even while stopped.
    for (int i = 0; i < 30; ++i) {
        bot.Object().SetPosition(bot.Object().Position() + kRight * 0.4f);
        Frames();
    }
    EXPECT_TRUE(IsAt(bot, {5.7f, 0, 0}, 0.3f));

    bot.IsStopped = false;
    Wait(4);
    EXPECT_NEAR(Distance(bot.Object().Position(), {0, 0, 8}), 1.5f, 0.05f);
    // The remaining distance is measured to the goal itself, not to the place where the agent
    // stops short of it.
    EXPECT_NEAR(bot.RemainingDistance(), 1.5f, 0.05f);
    EXPECT_TRUE(IsZero(bot.Velocity()));
    EXPECT_GT(Dot(bot.Object().Forward(), Normalized(Vector3(0, 0, 8) - bot.Object().Position())), 0.99f);
}

TEST_F(NavigationTest, AgentsKeepOutOfEachOtherAndAllGetThere) {
    LoadIsles(Format("{}- {{at: [-3, 0, 14], NavAgent: {{}}, repeat: {{count: 6, step: [1.2, 0, 0]}}}}", kJump));
    const std::vector<NavAgent*> bots = Scene::FindAll<NavAgent>();
    // The bots stand in a row from x = -3 to 3. The first heads for x = 5.2 and the last for x =
    // -5, so both must get past the others.
    bots[0]->SetDestination(bots[1]->Object().Position() + kRight * 7.f);
    bots[5]->SetDestination({-5, 0, 14});
    for (int frame = 0; frame < 240; ++frame) {
        Frames();
        for (const NavAgent* other : bots) {
            ASSERT_TRUE(other == bots[0] || !IsAt(*bots[0], other->Object().Position(), 0.6f)) << frame;
        }
    }
    EXPECT_TRUE(IsAt(*bots[5], {-5, 0, 14}));

    const Vector3 goal(0, 1, 32);
    for (NavAgent* bot : bots) bot->SetDestination(goal);
    EXPECT_TRUE(WaitUntil(
        [&] {
            // Stopping is kept once set, so a bot that is later pushed off the goal still counts
            // as arrived.
            for (NavAgent* bot : bots) bot->IsStopped |= IsAt(*bot, goal, 0.3f);
            return std::ranges::all_of(bots, &NavAgent::IsStopped);
        },
        15));
}

}  // namespace
}  // namespace hop
