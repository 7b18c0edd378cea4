/*
 * Plays guards and bosses in a whole level and checks what a fight leaves behind when it ends by a
 * kill, by the player's death or departure, or by the section going off. The tests move the player
 * into reach and wait for a sign that the fight is on. They then compare bars, boxes, targets and
 * music with what was there before.
 */
#include "enemies/EnemiesRun.h"
#include "enemies/robots/Chasing.h"
#include "enemies/robots/RobotParts.h"
#include "engine/animation/Cue.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "player/HealthBar.h"
#include "toolkit/sound/SoundManager.h"
#include "ui/GuiManager.h"

namespace hop {
namespace {

class GuardsAndBossesTest : public EnemiesRun {};

TEST_F(GuardsAndBossesTest, AGuardFallsOnExactlyHisLastHitAndStaysDown) {
    for (const int hits : {3, 7, 12}) {
        SCOPED_TRACE(hits);
        Play(Format("{{use: robots/guard, at: [0, 0, 20], hits: {}}}", hits));
        for (int hit = 0; hit < hits; ++hit) {
            // Checked before each hit, so with 3 hits the field must still stand after the second
            // and be gone after the third.
            EXPECT_TRUE(Find("Field").IsActive());
            Hit("Guard", 20);
        }
        EXPECT_FALSE(Find("Field").IsActive());
    }
    // Only the guard of the last round is left here; switching its section on again must not raise
    // it.
    SwitchSectionOffAndOn();
    EXPECT_FALSE(Find("Guard").IsActive());
}

TEST_F(GuardsAndBossesTest, AGuardForgetsAPlayerWhomAnotherCaught) {
    Play("{use: robots/guard, at: [0, 0, 20]}, {use: robots/sentry, at: [5, 0, 15]}");
    GoTo({2, 0, 14});
    ASSERT_TRUE(Find<Chasing>("Zone").Player());
    // The sentry's own spot: the player dies by the sentry while the guard still has him as its
    // target.
    GoTo({5, 0, 15});
    ASSERT_TRUE(Player().IsDead());
    Wait(2);
    GameManager::Instance()->Respawn();
    Frames(3);
    EXPECT_FALSE(Find<Chasing>("Zone").Player());
}

TEST_F(GuardsAndBossesTest, ABossSwitchedOffInTheMiddleOfItsBlowLeavesNothingBehind) {
    Play("{use: robots/king-croak, at: [0, 0, 20]}");
    GoTo({0, 0, 18});
    // The harm box is live only during the blow, so the section goes off in the middle of it.
    ASSERT_TRUE(WaitUntil([] { return Find<BoxCollider>("Slam/Harm").IsLive(); }));
    const size_t barsBefore = Scene::FindAll<HealthBar>().size();
    SwitchSectionOffAndOn();
    // The count before included the boss's bar, and that one alone must go.
    EXPECT_EQ(Scene::FindAll<HealthBar>().size(), barsBefore - 1);
    EXPECT_FALSE(Find<BoxCollider>("Slam/Harm").IsLive());
    EXPECT_TRUE(Find("LevelBar").IsActive());
    EXPECT_FALSE(GetsHurt(10));
    // The boss must be able to begin a new blow after the one that was cut off.
    GoTo({0, 0, 18});
    EXPECT_TRUE(Shows("Slam/Warning"));
}

TEST_F(GuardsAndBossesTest, ABossShowsOneBarAtEachVisitAndNoneOnceThePlayerHasLeft) {
    Play("{use: robots/king-croak, at: [0, 0, 20]}");
    const auto barsShown = [] { return Scene::FindAll<HealthBar>().size(); };
    const size_t before = barsShown();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        GoTo({0, 0, 18});
        EXPECT_EQ(barsShown(), before + 1);
        GoTo({});
        EXPECT_EQ(barsShown(), before);
    }
}

TEST_F(GuardsAndBossesTest, AFightLeavesTheMusicAsTheLevelSetIt) {
    Play("{use: robots/king-croak, at: [0, 0, 20]}, {use: zones/music, music: $musicSnow, at: [0, 0, 5]}");
    const auto musicAt = [this](Vector3 position) {
        GoTo(position);
        // Gives a change of music time to take place before the clip is read.
        Wait(2);
        return SoundManager::Instance().ASBackground->Clip();
    };
    const auto first = musicAt({});
    const auto calm = musicAt({0, 0, 5});
    ASSERT_TRUE(calm != first);
    EXPECT_TRUE(musicAt({0, 0, 11}) == calm);
    // Without a fight going on, the comparison above would prove nothing.
    ASSERT_TRUE(Scene::FindFirst<CueGiver>()) << "the boss's bar is up";
    // The zone's music stays after the player has left both the zone and the boss, so the first
    // clip does not come back.
    EXPECT_TRUE(musicAt({}) == calm);
}

TEST_F(GuardsAndBossesTest, AMissileAimedAtAJumpComesDownOnTheFloor) {
    Play("{use: robots/king-croak, at: [0, 0, 20]}");
    EXPECT_TRUE(WaitUntil([] {
        // Set again at each check, which holds the player 2 above the floor until a missile has
        // been aimed at him.
        Player().Object().SetPosition({8, 2, 12});
        return Scene::FindFirst<ExplosionSkill>() != nullptr;
    }));
    Wait(0.5f);
    EXPECT_NEAR(Scene::FindFirst<ExplosionSkill>()->Object().Position().y, 0, 0.05f);
}

TEST_F(GuardsAndBossesTest, TheWayIsOpenWhenRemoteSwitchesHideTheEnemies) {
    // The switches and services come before the level, so that its enemies find them set when they
    // load.
    RestartWithConfig(R"({"ingame_config": {"IsShowBoss": false, "IsShowEnemy": false}})");
    StartServices();
    Play("{use: robots/king-croak, at: [0, 0, 20]}, {use: robots/yapper, at: [0, 0, 8]}");
    GoTo({0, 0, 20});
    for (const char* name : {"Boss", "Field", "Yapper"}) EXPECT_FALSE(Find(name).IsActive()) << name;
    EXPECT_TRUE(Find("LevelBar").IsActive());
}

}  // namespace
}  // namespace hop
