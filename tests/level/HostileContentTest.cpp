#include <gmock/gmock.h>

#include "engine/animation/Cue.h"
#include "level/LevelRun.h"
#include "level/Spawners.h"

namespace hop {
namespace {

using testing::HasSubstr;

class HostileContent : public LevelRun {};

/// Content that a modder could write, and what the game makes of it: a fault at its line, or a warning as it plays.
TEST_F(HostileContent, NothingThatContentHoldsFreezesTheGame) {
    struct Case {
        std::string Scene;
        std::string Fault;
        std::function<void()> Play = nullptr;
        std::string Warning = "";
    };
    const Case cases[] = {
        // Each call sets off two more: nested only so deep, they would still make ever more calls.
        {"[{name: Pad, TriggerSetup: {_layermask: all, Active: [{below: /, call: TriggerSetup.Trigger}, "
         "{below: /, call: TriggerSetup.Trigger}]}}]",
         "scenes/Test.yaml:1: these events set one another off without end: /Pad's Active calls TriggerSetup.Trigger "
         "on /Pad"},
        {"[{name: Lever, Switch: {_id: lever, SwitchOff: [{below: ., call: Switch.Unactive}, "
         "{below: ., call: Switch.Unactive}]}}]",
         "scenes/Test.yaml:1: these events set one another off without end: /Lever's SwitchOff calls Switch.Unactive "
         "on /Lever"},
        // What is spawned is out of the load's sight.
        {R"(
- name: Spawner
  ActionSpawn:
    _spawnObject:
      RecycleObject: {}
      CueGiver: {entrance: again}
      Cue: {name: again, event: [{below: /, call: ActionSpawn.Spawn}, {below: /, call: ActionSpawn.Spawn}]}
)",
         "", [] { Find<ActionSpawn>("Spawner").Spawn(); }, "Authored events call one another without end"},
        {"[{BreakCoin: {_coinMin: 1000000, _coinMax: 1000000}}]", "_coinMin must be from 0 to 200, not 1000000"},
    };
    for (const Case& hostile : cases) {
        if (!hostile.Fault.empty()) {
            EXPECT_THAT(FaultOf(hostile.Scene), HasSubstr(hostile.Fault));
            continue;
        }
        Load(hostile.Scene);
        hostile.Play();
        Frames();
        EXPECT_EQ(Logged(hostile.Warning), 1) << hostile.Warning;
    }
}

}  // namespace
}  // namespace hop
