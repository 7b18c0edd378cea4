/*
 * Loads zones that lack a field they cannot work without and checks that the load fails with a
 * message naming the component and that field.
 */
#include <gmock/gmock.h>

#include "level/LevelRun.h"

namespace hop {
namespace {

using ZonesTest = LevelRun;

TEST_F(ZonesTest, AZoneThatCouldNeverActIsAFaultThatNamesTheMissingField) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Trampoline: {_force: 6}", "Trampoline needs '_targetMask'"},
        {"Trampoline: {_targetMask: Player}", "Trampoline needs '_force'"},
        {"AddForceFan: {_targetMask: Player, _force: 3}", "AddForceFan needs '_direction'"},
        {"Cannon: {_targetMask: Player, _forceUp: 4}", "Cannon needs '_pointShoot'"},
        {"TriggerStartGlinder: {}", "TriggerStartGlinder needs '_targetMask'"},
        {"Stair: {}", "Stair needs '_targetMask'"},
        {"TriggerMagnet: {}", "TriggerMagnet needs '_targetMask'"},
    };
    for (const auto& [component, complaint] : cases) {
        const std::string fault =
            FaultOf("- {name: Zone, layer: Trigger, BoxCollider: {isTrigger: true},\n   " + component + "}");
        EXPECT_THAT(fault, testing::AllOf(testing::StartsWith("scenes/Test.yaml:2: "), testing::HasSubstr(complaint)))
            << component;
    }
}

}  // namespace
}  // namespace hop
