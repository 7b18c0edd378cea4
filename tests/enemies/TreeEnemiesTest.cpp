/*
 * Fights robots that are placed singly, by an arena or by a nest, and checks their blows,
 * knock-back, cooldowns, targets and reuse. Most tests wait for a warning or a count of robots,
 * then ask whether the player gets hurt within a given time. Beaten robots are switched off and
 * kept, so the tests count the active ones apart from all that were made.
 */
#include "enemies/EnemiesRun.h"
#include "enemies/trees/AIController.h"
#include "enemies/trees/ChasingEnemies.h"
#include "enemies/waves/BattleZoom.h"
#include "engine/behaviour/BehaviorTree.h"
#include "game/events/GameEvents.h"

namespace hop {
namespace {

class TreeEnemiesTest : public EnemiesRun {
protected:
    void PlayAgainst(std::string_view robot) {
        // With a count of 1 the robot's name is Robot0, by which the tests find its parts.
        Play(Format("{{use: robots/gang, at: [0, 0, 20], count: 1, robot: robots/{}}}", robot));
    }

    // This search takes in the inactive ones too, so a robot put away for reuse still counts.
    static size_t RobotsMade() { return Scene::FindAll<AIController>(Search::All).size(); }
    static size_t RobotsAbout() { return Scene::FindAll<AIController>().size(); }

    static void BeatAll() {
        for (AIController* robot : Scene::FindAll<AIController>()) robot->Get<Health>()->TakeDamage(1000, kForward);
    }
};

TEST_F(TreeEnemiesTest, EveryBlowIsAnnouncedAndMissesWhoeverLeavesItsMark) {
    for (const char* robot : {"bonker", "bruiser", "zapper"}) {
        SCOPED_TRACE(robot);
        PlayAgainst(robot);
        GoTo({0, 0, 16});
        ASSERT_TRUE(Shows("Robot0/Warning"));
        EXPECT_FALSE(GetsHurt(0.6f));
        // The blow lands between 0.6 and 1.2 seconds after the warning.
        EXPECT_TRUE(GetsHurt(0.6f));

        Wait(0.3f);
        ASSERT_TRUE(Shows("Robot0/Warning"));
        Wait(0.3f);
        // The player steps aside 0.3 seconds into the warning. The 0.9 seconds watched next reach
        // to 1.2, so they cover the moment when the blow would have landed.
        GoTo(Player().Object().Position() + Find("Robot0").Right() * 2.f);
        EXPECT_FALSE(GetsHurt(0.9f));
    }
}

TEST_F(TreeEnemiesTest, ThinksAgainAfterItsSectionWasOffButNotWhilePaused) {
    PlayAgainst("bonker");
    GoTo({0, 0, 16});
    ASSERT_TRUE(Shows("Robot0/Warning"));
    // Paused before the section goes off, so the robot must still be paused when it comes back.
    EventPauseEnemies::Trigger(true);
    SwitchSectionOffAndOn();
    EXPECT_FALSE(Find<ChasingEnemies>("Turf").Target);

    GoTo({0, 0, 16});
    EXPECT_FALSE(GetsHurt(5));
    EventPauseEnemies::Trigger(false);
    EXPECT_TRUE(GetsHurt());
}

TEST_F(TreeEnemiesTest, AHitSpoilsTheBlowAndSlidesTheRobotBackEvenly) {
    PlayAgainst("bonker");
    GoTo({2, 0, 15});
    ASSERT_TRUE(Shows("Robot0/Warning"));
    Wait(0.3f);
    const float start = Find("Robot0").Position().z;
    Hit("Robot0", 1);
    // The tree takes the knock-back up at its next tick.
    ASSERT_TRUE(WaitUntil([&] { return Find("Robot0").Position().z != start; }, 0.2f + 2 * _frameTime));
    for (int frame = 0; frame < 15; ++frame) {
        const float before = Find("Robot0").Position().z;
        Frames();
        // The slide covers 1.1 in 0.3 seconds at an even pace. At 60 frames a second that is about
        // 0.061 a frame, and the 15 frames measured take 0.25 seconds, so they end before the
        // slide does.
        EXPECT_NEAR(Find("Robot0").Position().z - before, 1.1f / 0.3f * _frameTime, 0.01f);
    }
    Frames(3);
    EXPECT_NEAR(Find("Robot0").Position().z - start, 1.1f, 0.05f);
    EXPECT_FALSE(GetsHurt(0.6f));
}

TEST_F(TreeEnemiesTest, NoBlowOfALastLifeTakenOrDealtCarriesOverIntoTheNext) {
    PlayAgainst("bonker");
    GoTo({0, 0, 16});
    ASSERT_TRUE(Shows("Robot0/Warning"));
    Wait(0.3f);
    // Off and on again within one frame, in the middle of the warning: the announced blow must be
    // dropped.
    Find("Robot0").SetActive(false);
    Find("Robot0").SetActive(true);
    EXPECT_FALSE(GetsHurt(0.6f));

    Hit("Robot0", 1);
    // Switched off before the tree has ticked, so the knock-back is still waiting and has to be
    // cleared.
    Find("Robot0").SetActive(false);
    Find("Robot0").SetActive(true);
    EXPECT_FALSE(Find<BehaviorTree>("Robot0").Variable<bool>("IsKnockedBack"));
}

TEST_F(TreeEnemiesTest, TheSkillHurtsOnceEachTimeAndWaitsOutItsCooldown) {
    PlayAgainst("whirler");
    GoTo({0, 0, 16});
    // Far enough back for the first use to pass the check of the cooldown.
    float lastUse = -100;
    for (int use = 0; use < 3; ++use) {
        ASSERT_TRUE(Shows("Robot0/Blast"));
        EXPECT_GT(Time::Now() - std::exchange(lastUse, Time::Now()), 6);
        // Health is filled as each blast begins, so the 18 missing later are the harm of this use
        // alone. A second hurt by the same blast would show as more.
        Life().Revive();
        Wait(2.35f);
        EXPECT_EQ(Life().MaxValue() - Life().Value(), 18);
    }
}

TEST_F(TreeEnemiesTest, AKillMakesThemForgetThePlayerUntilAfterARevival) {
    PlayAgainst("bonker");
    // The next blow, however weak, is now fatal.
    Life().SetValue(1);
    GoTo({0, 0, 16});
    ASSERT_TRUE(GetsHurt());
    EXPECT_FALSE(Find<ChasingEnemies>("Turf").Target);
    Wait(2);
    Player().Revive();
    Life().Revive();
    EXPECT_TRUE(GetsHurt(12));
}

TEST_F(TreeEnemiesTest, AnArenaReusesItsRobotsAndFinishesOnlyWithTheLast) {
    // The empty second wave must be passed over: two robots come first, then one.
    Play("{use: robots/arena, at: [0, 0, 20], counts: [2, 0, 1], pause: 0.2, power: 0.1}");
    for (int round = 0; round < 2; ++round) {
        GoTo({0, 0, 20});
        ASSERT_TRUE(WaitUntil([] { return RobotsAbout() == 2; }));
        BeatAll();
        EXPECT_EQ(Logged("Finish"), round);
        ASSERT_TRUE(WaitUntil([] { return RobotsAbout() == 1; }));
        BeatAll();
        EXPECT_EQ(Logged("Finish"), round + 1);
        // Still three after the second round, though that round fields three more: they are the
        // same robots.
        EXPECT_EQ(RobotsMade(), 3);
        SwitchSectionOffAndOn();
    }

    GoTo({0, 0, 20});
    // Long enough for robots to be out, so the arena is left in the middle of a fight.
    Wait(3);
    SwitchSectionOffAndOn();
    EXPECT_EQ(RobotsAbout(), 0);
}

TEST_F(TreeEnemiesTest, AnArenaWithoutWavesIsWonAtItsFirstStep) {
    Play("{name: Waveless, BaseBattleZoom: {_pointSpawn: [.]}}");
    Find<BaseBattleZoom>("Waveless").ActiveSpawn();
    Frames(2);
    EXPECT_EQ(Logged("Finish"), 1);
}

TEST_F(TreeEnemiesTest, ANestKeepsExactlyOneRobot) {
    Play("{use: robots/nest, at: [0, 0, 20], delay: 2}");
    // Coming back on must not add a second robot to the one already there.
    SwitchSectionOffAndOn();
    EXPECT_EQ(RobotsAbout(), 1);
    BeatAll();
    Wait(1.8f);
    EXPECT_EQ(RobotsAbout(), 0);
    Wait(0.6f);
    EXPECT_EQ(RobotsAbout(), 1);
    // The robot that came after the delay of 2 seconds is the beaten one, used again.
    EXPECT_EQ(RobotsMade(), 1);
    GoTo({0, 0, 16});
    EXPECT_TRUE(GetsHurt());
}

TEST_F(TreeEnemiesTest, ARobotBeatenTheMomentItAppearsIsReplacedLikeAnyOther) {
    Play("{use: robots/nest, at: [0, 0, 20], delay: 2}");
    BeatAll();
    Wait(1.5f);
    // Waits for the very moment of the robot's return, so that the next beating strikes it as it
    // appears.
    ASSERT_TRUE(WaitUntil([] { return RobotsAbout() == 1; }));
    BeatAll();
    Wait(1.5f);
    EXPECT_EQ(RobotsAbout(), 0);
    Wait(1.5f);
    EXPECT_EQ(RobotsAbout(), 1);
}

TEST_F(TreeEnemiesTest, PooledRobotsServeTheNextLevelAtItsOwnStrength) {
    // Here the robot is made with its tree hidden and does no harm. The levels that follow need
    // robots that fight, whatever the pool hands them.
    Play("{use: robots/nest, at: [0, 0, 20], override: {Spawner: {TargetSpawner: {_isHiddenBehaviorTree: true}}}}");
    GoTo({0, 0, 18});
    EXPECT_FALSE(GetsHurt(4));

    // Each level but the last is left in the middle of a fight.
    for (const int power : {1, 1, 2}) {
        Play(Format("{{use: robots/arena, at: [0, 0, 20], power: {}}}", power));
        GoTo({0, 0, 20});
        ASSERT_TRUE(GetsHurt());
        EXPECT_EQ(Life().MaxValue() - Life().Value(), 5 * (power + 1));
    }
}

}  // namespace
}  // namespace hop
