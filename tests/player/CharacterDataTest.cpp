/*
 * Checks how experience, levels and bought stat stacks change the player's hit points, and how
 * they last through death, respawn and a new scene. Experience comes in through
 * `EventDead::Trigger`, and results are read from the last level events, `Pref` and `Life()`. Each
 * test calls `Begin` first, because the numbers it expects come from the small tables set there.
 */
#include "game/Pref.h"
#include "game/data/StatCatalog.h"
#include "game/events/GameEvents.h"
#include "player/CharacterData.h"
#include "player/PlayerRun.h"

namespace hop {
namespace {

class Progression : public PlayerRun {
protected:
    void Begin() {
        AddFile("catalogs/stats", R"(
ExpRequireUpLevel: [100, 200]
ArrStatDatas:
  - {Type: Health, Levels: [{Value: 50}, {Value: 70, Cost: 10}, {Value: 90, Cost: 20}]})");
        Play();
    }

    static CharacterData& Data() { return Find<CharacterData>("Player"); }
};

TEST_F(Progression, AGainRaisesAtMostOneLevelAndRefills) {
    Begin();
    Life().TakeDamage(20, {});
    // One level costs 100, and the other 900 are dropped. The maximum rises from 50 to 70 and the
    // 20 lost points are refilled.
    EventDead::Trigger(1000);
    EXPECT_EQ(EventLevelUp::e().Level, 1);
    EXPECT_EQ(EventLevelProgress::e().Exp, 0);
    EXPECT_TRUE(EventPauseEnemies::e().IsPause);
    EXPECT_EQ(Life().Value(), 70);
    EXPECT_FALSE(Data().IsCanUpgradeLevel());

    // 200 buys the second and last level. After that experience only piles up, and adding 5 to the
    // largest int must stay there and not wrap around.
    for (const int exp : {200, std::numeric_limits<int>::max(), 5}) EventDead::Trigger(exp);
    EXPECT_EQ(Pref::Level(), 2);
    EXPECT_EQ(EventLevelProgress::e().Exp, std::numeric_limits<int>::max());
    EXPECT_EQ(EventLevelProgress::e().ExpRequireNextLevel, 200);
}

TEST_F(Progression, ALevelWonByTheDeadWaitsForTheirReturn) {
    Begin();
    int deaths = 0;
    Life().OnDead.Add(nullptr, [&] { ++deaths; });
    Life().TakeDamage(1000, {});
    // A shot still in flight, or a pet, brings a robot down.
    EventDead::Trigger(1000);
    EXPECT_EQ(EventLevelUp::e().Level, 1);
    EXPECT_TRUE(Life().IsDead());
    // The level won must not revive the dead, or this blow would count as a second death.
    Life().TakeDamage(1000, {});
    EXPECT_EQ(deaths, 1);

    Wait(2);
    Game().BtnRevive();
    EXPECT_EQ(Life().Value(), 70);
    EXPECT_EQ(Life().MaxValue(), 70);
}

TEST_F(Progression, ExperienceSurvivesASceneSwitchAndAForcedLevel) {
    Begin();
    Game().ExpBonus();
    // The bonus doubles 30 to 60, too little for the 100 of a level, so `ForceLevel` has to grant
    // it without spending the 60.
    EventDead::Trigger(30);
    Play();
    EXPECT_EQ(EventLevelProgress::e().Exp, 60);
    Data().ForceLevel();
    EXPECT_EQ(EventLevelProgress::e().Level, 1);
    EXPECT_EQ(EventLevelProgress::e().Exp, 60);
}

TEST_F(Progression, ASavedStackOutsideItsTableStillGivesHitPoints) {
    Begin();
    // One below and one far above the three entries of the table.
    for (const int stack : {-1, 1000}) {
        Store::SetInt("Health", stack);
        Play();
        EXPECT_GT(Life().Value(), 0) << stack;
    }
}

TEST_F(Progression, ABoughtHealthStackCountsFromTheNextRespawn) {
    Begin();
    Game().SetCurrentCoin(15);
    // The first stack costs 10 of the 15 coins. The second would cost 20 and is refused, which
    // leaves 5.
    for (int i = 0; i < 2; ++i) Data().UpdateStat(StatType::Health);
    EXPECT_EQ(GameManager::CurrentCoin(), 5);
    EXPECT_EQ(Life().MaxValue(), 50);
    Game().Respawn();
    EXPECT_EQ(Life().Value(), 70);
}

}  // namespace
}  // namespace hop
