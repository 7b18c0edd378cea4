/*
 * Sends one bot along a course of five checkpoints and checks how it crosses links, dies, returns
 * and keeps near the player. Each test first stores the player's checkpoint and loads the course.
 * It then acts on the bot through the trap, through the checkpoint saved in GameManager or through
 * the bot's own count.
 */
#include "enemies/bots/AIBotManager.h"
#include "enemies/bots/AIBotMovement.h"
#include "enemies/bots/AiPoint.h"
#include "engine/canvas/Text.h"
#include "engine/store/Store.h"
#include "game/GameManager.h"
#include "player/AnimState.h"
#include "support/TestRun.h"

namespace hop {
namespace {

using enum OffMeshLinkMoveMethod;

/// Five checkpoints 20 apart. A gap follows the first and a ladder the second; the last stretch ends the route.
constexpr std::string_view kCourse = R"(
- {use: game/level, override: {Bots: {AIBotManager: {_maxAi: 1}}}}
- name: Course
  numbered: {as: section, last: lastSection}
  children:
    - {use: game/section}
    - {use: game/section, at: [0, 0, 20]}
    - {use: game/section, at: [0, 4, 40]}
    - {use: game/section, at: [0, 4, 60]}
    - {use: game/section, at: [0, 4, 80], botsStop: [0, 0, 8]}
- {use: blocks/slab, at: [0, 0, 2], size: [8, 1, 12]}
- {use: bots/jump, from: [0, 0, 7.4], to: [0, 0, 12.6]}
- {use: blocks/slab, at: [0, 0, 21], size: [8, 1, 18]}
- {use: bots/climb, at: [0, 0, 30], height: 4}
- {use: blocks/slab, at: [0, 4, 65], size: [8, 5, 70]}
- {name: Trap, tag: Trap, layer: Hazard, active: false, BoxCollider: {isTrigger: true, size: [20, 20, 200]}}
)";

class BotsTest : public TestRun {
protected:
    AIBotMovement& StartWithPlayerAt(int checkPoint) {
        // Stored before the load, so that it is already there when the level starts.
        Store::SetInt("CHECK_POINTIngame", checkPoint);
        Load(kCourse);
        Wait(2.1f);
        return Find<AIBotMovement>("AI_0");
    }

    // The trap's box is 200 long and covers the whole course, so it strikes the bot wherever it
    // stands.
    void SpringTrap() {
        Find("Trap").SetActive(true);
        Wait(0.1f);
        Find("Trap").SetActive(false);
    }

    static bool ShowsAModel() { return Find("AI_0/Models").GetInChildren<AnimState>() != nullptr; }
};

TEST_F(BotsTest, ABotJumpsAndClimbsItsWayAlongAndIsFetchedBackWhenTooFarAhead) {
    AIBotMovement& bot = StartWithPlayerAt(0);
    std::set<OffMeshLinkMoveMethod> crossed;
    bot.Get<AgentLinkMover>()->OnLinkEnd.Add(nullptr, [&](OffMeshLinkMoveMethod method) { crossed.insert(method); });
    float apex = 0;
    float furthest = 0;
    // The condition never holds, so the wait runs its full 120 seconds and serves to sample the
    // bot's position.
    WaitUntil(
        [&] {
            const Vector3 at = bot.Object().Position();
            // Only heights above the gap count, or the climb to 4 further on would pass for the
            // jump's apex.
            if (at.z > 8 && at.z < 12) apex = std::max(apex, at.y);
            furthest = std::max(furthest, at.z);
            return false;
        },
        120);
    EXPECT_EQ(crossed, (std::set{Parabola, Ladder}));
    // A quarter is what height * (t - t * t) gives at t = 0.5: a height of 8 would rise 2.
    EXPECT_NEAR(apex, bot.Get<AgentLinkMover>()->ParabolaHeight / 4, 0.2f);
    // The route runs on past 80, but with the player at the first checkpoint the bot gets only
    // just beyond the third, at 40.
    EXPECT_NEAR(furthest, 41.4f, 0.5f);
}

TEST_F(BotsTest, EveryThirdFatalHitGivesAShieldAndTheDeadDieOnlyOnce) {
    AIBotMovement& bot = StartWithPlayerAt(2);
    for (int death = 0; death < 2; ++death) {
        SpringTrap();
        EXPECT_FALSE(ShowsAModel());
        // This strikes a bot that is already dead. If it counted, the third hit would fall in the
        // second round and the shield would come too early.
        SpringTrap();
        EXPECT_FALSE(bot.IsShield());
        Wait(1);
        EXPECT_TRUE(ShowsAModel());
    }
    SpringTrap();
    // The shield came with the hit before, so this one must leave the model standing.
    SpringTrap();
    EXPECT_TRUE(bot.IsShield() && ShowsAModel());
    Wait(15.1f);
    EXPECT_FALSE(bot.IsShield());
}

TEST_F(BotsTest, ARivalKeepsItsLookAndNameThroughDeathsAndReturns) {
    StartWithPlayerAt(1);
    const auto looks = [] {
        // The model is compared by its address, so the same object must come back, not merely one
        // that looks alike.
        return std::pair(Find("AI_0/Models").GetInChildren<AnimState>(), Find<Text>("AI_0/Name").String());
    };
    const auto first = looks();
    ASSERT_TRUE(first.first);
    for (int death = 0; death < 2; ++death) {
        SpringTrap();
        Wait(1.1f);
        EXPECT_EQ(looks(), first) << "after death " << death;
    }
    // Left far behind, it is fetched forward.
    GameManager::Instance()->SaveCheckPoint(4, false);
    ASSERT_TRUE(WaitUntil([] { return Find("AI_0").IsActive(); }, 3));
    EXPECT_EQ(looks(), first) << "after a return";
}

TEST_F(BotsTest, ABotThatDiesWithItsCountPastTheCourseComesBackAtTheLastCheckpoint) {
    AIBotMovement& bot = StartWithPlayerAt(4);
    // Far past the five checkpoints, whose last has index 4 and stands at 4 * 20 = 80.
    bot.CheckPoint = 14;
    bot.Die();
    Wait(1.1f);
    EXPECT_NEAR(bot.Object().Position().z, 80, 1);
}

TEST_F(BotsTest, ABotLeftBehindReturnsEvenIfTheNextCheckpointComesFirst) {
    AIBotMovement& bot = StartWithPlayerAt(0);
    GameManager::Instance()->SaveCheckPoint(3, false);
    EXPECT_FALSE(bot.IsLive());
    bot.CheckPoint = 3;
    Wait(1);
    // Saved while the bot is still away. It must neither cancel the return nor leave the bot at
    // checkpoint 3.
    GameManager::Instance()->SaveCheckPoint(4, false);
    Wait(2.1f);
    EXPECT_TRUE(bot.IsLive());
    EXPECT_EQ(bot.CheckPoint, 4);
}

}  // namespace
}  // namespace hop
