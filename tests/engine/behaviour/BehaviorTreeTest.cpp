/*
 * Loads small trees from YAML, ticks them at chosen moments, and reads which branch ran from Tally
 * counts and from whether a Task is still running. The two alarm tests share the tree from Plant,
 * whose argument decides whether the alarm branch may finish once its condition no longer holds.
 */
#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/Task.h"
#include "level/LevelRun.h"

namespace hop {
namespace {

class BehaviorTreeTest : public LevelRun {
protected:
    /// An alarm that goes before a chore.
    void Plant(bool alarmFinishes) {
        Load(Format(R"(
- name: Actor
  BehaviorTree: {{root: Root, variables: {{Alarm: false}}}}
  children:
    - name: Root
      Selector: {{}}
      children:
        - When: {{is: Alarm, finishes: {}}}
          children:
            - {{name: Flee, Wait: {{seconds: 1}}}}
            - {{name: Fled, Tally: {{}}, Do: {{event: Tally.Add}}}}
        - Sequence: {{}}
          children:
            - {{name: Begun, Tally: {{}}, Do: {{event: Tally.Add}}}}
            - {{name: Chore, Wait: {{seconds: 1}}}}
            - {{name: Done, Tally: {{}}, Do: {{event: Tally.Add}}}}
)",
                    alarmFinishes));
    }

    // The wait comes first, so the tick sees both the time that has passed and the new alarm
    // value.
    void TickAfter(float seconds, bool isAlarm) {
        Wait(seconds);
        Find<BehaviorTree>("Actor").SetVariable("Alarm", {isAlarm});
        Find<BehaviorTree>("Actor").Tick();
    }
};

TEST_F(BehaviorTreeTest, AnEarlierConditionInterruptsABranchWhichThenStartsOver) {
    Plant(false);
    TickAfter(0, false);
    TickAfter(0.5f, false);
    EXPECT_EQ(CountAt("Begun"), 1);

    TickAfter(0.1f, true);
    EXPECT_FALSE(Find<Task>("Chore").IsRunning());
    EXPECT_TRUE(Find<Task>("Flee").IsRunning());

    // Flee has had only 0.6 of its 1 second, so dropping the alarm cuts it short, and the sequence
    // begins again with Begun.
    TickAfter(0.6f, false);
    EXPECT_FALSE(Find<Task>("Flee").IsRunning());
    EXPECT_EQ(CountAt("Begun"), 2);
    EXPECT_EQ(CountAt("Done"), 0);
    TickAfter(1.1f, false);
    EXPECT_EQ(CountAt("Done"), 1);
    EXPECT_EQ(CountAt("Fled"), 0);
}

TEST_F(BehaviorTreeTest, ABranchThatFinishesOutlastsItsCondition) {
    Plant(true);
    TickAfter(0, true);
    // The alarm drops halfway through Flee, yet the branch runs on: 0.5 + 0.6 seconds outlast its
    // 1 second, so Fled is counted.
    TickAfter(0.5f, false);
    TickAfter(0.6f, false);
    EXPECT_EQ(CountAt("Fled"), 1);
    EXPECT_EQ(CountAt("Begun"), 0);
}

TEST_F(BehaviorTreeTest, ATaskThatSwitchesItsTreeOffIsTheLastToRun) {
    Load(R"(
- name: Actor
  BehaviorTree: {root: Root}
  children:
    - name: Root
      Sequence: {}
      children:
        - Do: {event: {on: ~Actor, call: SetActive, arg: false}}
        - {name: After, Tally: {}, Do: {event: Tally.Add}}
        - {name: Chore, Wait: {}}
)");
    TickAfter(0, false);
    // The first Do switches off the actor that holds the tree, so the same tick must not go on to
    // the next child.
    EXPECT_EQ(CountAt("After"), 0);
    EXPECT_FALSE(Find<Task>("Chore").IsRunning());
}

TEST_F(BehaviorTreeTest, MisplacedTasksAreContentErrors) {
    EXPECT_NE(FaultOf("[{Wait: {}}]").find("below a BehaviorTree"), std::string::npos);
    EXPECT_NE(FaultOf("[{BehaviorTree: {root: Go}, children: [{name: Go, Patrol: {points: P}}]}]").find("NavAgent"),
              std::string::npos);
}

}  // namespace
}  // namespace hop
