/*
 * Runs a bare brain through states written in the scene, then a yapper in a whole level. The bare
 * one is judged by its state's name and a tally of entries. The yapper is steered by moving,
 * killing and reviving the player, and judged by its states, its bites and where it stands.
 */
#include "enemies/EnemiesRun.h"
#include "enemies/brain/AIBrain.h"
#include "level/LevelRun.h"

namespace hop {
namespace {

class AIBrainTest : public LevelRun {};

TEST_F(AIBrainTest, StartsWithoutEnteringAndTakesTheFirstAnswerThatNamesAState) {
    Load(R"(
- {use: game/managers}
- name: Brain
  AIBrain:
    States:
      - Name: First
        Actions: [Enter]
        Decisions: [{Decision: Time, FalseState: Wrong}, {Decision: Time, TrueState: Second}, {Decision: Time, TrueState: Wrong}]
      - {Name: Second, Actions: [Enter], Decisions: [{Decision: Time, TrueState: Last}]}
      - {Name: Last, Actions: [Enter]}
      - {Name: Wrong}
  children:
    - {name: Enter, Tally: {}, AIActionEnterEvent: {EnterEvent: Tally.Add}}
    - {name: Time, AIDecisionExitTime: {_timeExit: 1}}
)");
    auto& brain = Find<AIBrain>("Brain");
    Wait(0.9f);
    // The first decision answers true but names no TrueState, so it is passed over and the second
    // one leads on. The tally of 1 is the entry into Second; starting in First added none.
    EXPECT_EQ(brain.NameCurrentState, "Second");
    EXPECT_EQ(CountAt("Enter"), 1);
    Wait(0.3f);
    EXPECT_EQ(brain.NameCurrentState, "Last");

    brain.ChangeState("Missing");
    EXPECT_EQ(brain.CurrentState->Name, "Last");
    EXPECT_EQ(CountAt("Enter"), 2);
    // An unknown name changes nothing, but naming the current state enters it again.
    brain.ChangeState("Last");
    EXPECT_EQ(CountAt("Enter"), 3);
}

class YapperTest : public EnemiesRun {
protected:
    bool Enters(std::string_view state) {
        return WaitUntil([&] { return Find<AIBrain>("Yapper").NameCurrentState == state; }, 12);
    }
};

TEST_F(YapperTest, BitesUnlessItIsHitFirstAndGoesHomeWhenThePlayerLeaves) {
    Play("{use: robots/yapper, at: [0, 0, 20]}");
    GoTo({0, 0, 14});
    ASSERT_TRUE(Enters("Bite"));
    // The hit must hold the bite off for a second, not for good.
    Hit("Yapper", 1);
    EXPECT_FALSE(GetsHurt(1));
    EXPECT_TRUE(GetsHurt());

    GoTo({});
    ASSERT_TRUE(Enters("Idle"));
    EXPECT_NEAR(Find("Yapper").Position().z, 20, 1.5f);
}

TEST_F(YapperTest, FindsHomeWhenItsSectionWasSwitchedOffOnTheWay) {
    Play("{use: robots/yapper, at: [0, 0, 20]}");
    GoTo({0, 0, 14});
    ASSERT_TRUE(Enters("Bite"));
    GoTo({});
    // The section has to go off while the yapper is still walking home.
    ASSERT_TRUE(Enters("Return"));
    SwitchSectionOffAndOn();
    EXPECT_TRUE(WaitUntil([] { return Find("Yapper").Position().z > 19; }));
    GoTo({0, 0, 15});
    EXPECT_TRUE(GetsHurt());
}

TEST_F(YapperTest, LeavesTheDeadAloneAndComesBackForTheRevived) {
    Play("{use: robots/yapper, at: [0, 0, 20], damage: 1000}");
    GoTo({0, 0, 15});
    ASSERT_TRUE(Enters("Idle"));
    ASSERT_TRUE(Player().IsDead());
    GameManager::Instance()->BtnRevive();
    EXPECT_TRUE(Enters("Bite"));
}

}  // namespace
}  // namespace hop
