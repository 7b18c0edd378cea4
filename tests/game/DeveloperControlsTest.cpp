/*
 * Sends raw key and pointer input to the sandbox and compares the state of the game before and
 * after. The developer flag is set in the options ahead of Restart, and the scene is loaded after
 * that, so the order of these three steps matters. Each press and each release gets frames of its
 * own.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/GameManager.h"
#include "game/Pref.h"
#include "player/PlayerController.h"
#include "support/Controls.h"
#include "support/TestRun.h"

namespace hop {
namespace {

using DeveloperControlsTest = TestRun;

TEST_F(DeveloperControlsTest, TheKeysWorkOnlyForDevelopersAndSpawnOneBossAtATime) {
    for (const bool isDeveloper : {false, true}) {
        _options.Engine.IsDeveloper = isDeveloper;
        Restart();
        Load(R"(
- use: game/sandbox
  override: {Level/Developer: {BuildHackControl: {_bossTemplates: {name: Boss, SphereCollider: {}}}}}
)");
        // N is pressed twice on purpose: the second press must not bring a second boss.
        for (const Key key : {Key::F2, Key::Digit2, Key::N, Key::N, Key::F12}) {
            Input::SendKey(key, true);
            Frames();
            Input::SendKey(key, false);
            Frames();
        }
        // Serves as a factor for the expected amounts: a developer ends with 500 coins, level 2
        // and one boss, anyone else with 0 of each.
        const int times = isDeveloper ? 1 : 0;
        EXPECT_EQ(GameManager::CurrentCoin(), 500 * times);
        EXPECT_EQ(GameManager::Instance()->Player()->IsShield(), isDeveloper);
        EXPECT_EQ(Pref::Level(), 2 * times);
        EXPECT_EQ(std::ranges::count(Scene::Roots(), "Boss", &SceneObject::Name), times);
        EXPECT_EQ(Logged("1280_720_6.jpg"), times);
    }
}

TEST_F(DeveloperControlsTest, AClickWithShiftSwitchesOffWhatItPointsAt) {
    _options.Engine.IsDeveloper = true;
    Restart();
    // A boss that N spawns stands at the top, with nothing above it to switch off.
    Load(R"(
- use: game/sandbox
- {name: Crate, at: [0, 1.5, 6], children: [{name: Box, layer: Breakable, BoxCollider: {size: [2, 2, 2]}}]}
- {name: Boss, at: [4, 1.5, 6], layer: Enemy, BoxCollider: {size: [2, 2, 2]}})");
    Frames();  // The camera takes its place behind the player.
    // Turns the object's place in the world into a screen point, so the click lands on it wherever
    // the camera stands.
    const auto click = [&](std::string_view target) {
        const Vector3 point = Camera::Main()->WorldToScreenPoint(Find(target).Position());
        Input::SendPointer({.PointerId = kMousePointer, .Position = {point.x, point.y}});
        Frames();
        Input::SendPointer({.PointerId = kMousePointer, .Position = {point.x, point.y}, .Phase = PointerPhase::Ended});
        Frames();
    };
    click("Crate");
    EXPECT_TRUE(Find("Crate").IsActive());

    HoldKey(Key::LeftShift);
    // The collider under the pointer belongs to the child Box, yet it is the parent Crate that
    // must go off.
    click("Crate");
    EXPECT_FALSE(Find("Crate").IsActive());
    click("Boss");
    EXPECT_TRUE(Find("Boss").IsActive());
}

}  // namespace
}  // namespace hop
