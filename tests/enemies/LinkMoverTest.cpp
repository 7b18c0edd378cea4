/*
 * Sends an agent across a link between two slabs and measures how AgentLinkMover carries it over.
 * SetOff builds the scene, notes the time of each start and end, and sets the agent walking. The
 * tests then read those times and the agent's position, and the last one also reads the line drawn
 * along its path.
 */
#include "enemies/bots/AgentLinkMover.h"
#include "enemies/bots/PathDisplayer.h"
#include "engine/render/LineRenderer.h"
#include "support/TestRun.h"

namespace hop {
namespace {

class LinkMoverTest : public TestRun {
protected:
    /// Sends an agent of speed 4 towards a link that spans 6, with the far side `drop` lower.
    AgentLinkMover& SetOff(std::string_view method, float drop = 0) {
        // Doubled braces come out as single ones; {0} is the method and {1} the height of the far
        // side. The link's area is 3, which two entries of the list match, so the first match must
        // win for the method to be used.
        Load(Format(R"(
- NavSurface: {{}}
- {{use: blocks/slab, at: [0, 0, -4], size: [6, 1, 10]}}
- {{use: blocks/slab, at: [0, {1}, 10], size: [6, 1, 10]}}
- NavLink: {{start: [0, 0, 0], end: [0, {1}, 6], area: 3}}
- name: Agent
  at: [0, 0, -3]
  NavAgent: {{speed: 4}}
  AgentLinkMover:
    Curve: [[0, 0], [0.5, 3], [1, 0]]
    AgentLinkTraversalTypes: [{{AreaType: 2}}, {{AreaType: 3, MoveMethod: {0}}}, {{AreaType: 3}}]
  LineRenderer: {{}}
  PathDisplayer: {{Resolution: 10}}
)",
                    method, -drop));
        // A test may set off several times, and each run must count only its own crossings.
        _started.clear();
        _ended.clear();
        auto& mover = Find<AgentLinkMover>("Agent");
        // The listeners are added before Respawn, so that they cannot miss the first crossing.
        mover.OnLinkStart.Add(nullptr, [this](OffMeshLinkMoveMethod) { _started.push_back(Time::Now()); });
        mover.OnLinkEnd.Add(nullptr, [this](OffMeshLinkMoveMethod) { _ended.push_back(Time::Now()); });
        EXPECT_TRUE(mover.Get<NavAgent>()->SetDestination({0, -drop, 9}));
        // Twice, which must leave one watcher.
        mover.Respawn();
        mover.Respawn();
        return mover;
    }

    static Vector3 At() { return Find("Agent").Position(); }

    std::vector<float> _started;
    std::vector<float> _ended;
};

TEST_F(LinkMoverTest, EachMethodTakesItsTimeAndHeightAndTheAgentWalksOn) {
    struct Case {
        std::string_view Method;
        float Seconds;
        float Apex;
    };
    // At speed 4 a link of 6 takes 6 / 4 = 1.5 seconds. The curve's apex of 3 is its middle key.
    for (const Case& each :
         {Case{"Teleport", 0, 0}, Case{"NormalSpeed", 1.5f, 0}, Case{"Parabola", 1, 2}, Case{"Curve", 1.5f, 3}}) {
        SCOPED_TRACE(each.Method);
        SetOff(each.Method);
        float apex = 0;
        EXPECT_TRUE(WaitUntil([&] {
            apex = std::max(apex, At().y);
            // The goal is at 9 and the link ends at 6, so the agent must also walk on by itself.
            return At().z > 8.9f;
        }));
        ASSERT_EQ(_started.size(), 1u);
        ASSERT_EQ(_ended.size(), 1u);
        EXPECT_NEAR(_ended[0] - _started[0], each.Seconds, 0.05f);
        EXPECT_NEAR(apex, each.Apex, 0.1f);
    }
}

TEST_F(LinkMoverTest, GoingDownALadderItWalksOutTurnsToTheWallAndDescends) {
    SetOff("Ladder", 5);
    ASSERT_TRUE(WaitUntil([] { return At().y < -1; }));
    // It goes down at the far end of the link, facing back towards the slab it came from.
    EXPECT_NEAR(At().z, 6, 0.05f);
    EXPECT_NEAR(Find("Agent").Forward().z, -1, 0.01f);
    EXPECT_TRUE(WaitUntil([] { return Distance(At(), {0, -5, 9}) < 0.2f; }));
}

TEST_F(LinkMoverTest, StoppedOnALinkItStaysThere) {
    AgentLinkMover& mover = SetOff("NormalSpeed");
    ASSERT_TRUE(WaitUntil([] { return At().z > 3; }));
    mover.Stop();
    // The 3 units left would take 0.75 seconds, so an agent that went on would have arrived by
    // now.
    Wait(2);
    EXPECT_NEAR(At().z, 3, 0.1f);
    EXPECT_TRUE(_ended.empty());
}

TEST_F(LinkMoverTest, DisplayerDrawsALinkAsTheMoversCurve) {
    const NavAgent& agent = *SetOff("Curve").Get<NavAgent>();
    Find<PathDisplayer>("Agent").SetPath(agent.Path());
    Frames();
    const auto& line = Find<LineRenderer>("Agent");
    // The link adds as many points as the displayer's Resolution to the path's corners. Point 6 is
    // the middle of the link, at z 3, where the curve peaks at 3; the line runs half the agent's
    // height above that.
    ASSERT_EQ(line.PositionCount(), std::ssize(agent.Path().Corners) + 10);
    EXPECT_LT(Distance(line.Positions()[6], {0, 3 + agent.Height / 2, 3}), 0.1f);

    Find<PathDisplayer>("Agent").ClearPath();
    Frames();
    EXPECT_EQ(line.PositionCount(), 0);
}

}  // namespace
}  // namespace hop
