/*
 * Puts the real player into a small level and gives tests short ways to drive and question it.
 * Play loads the scene and lets one second pass, so it has to come before the accessors, which
 * look their object up afresh at each call and keep nothing between calls. Keys go in through
 * Hold; Press and HoldFor add the time that must pass between a key's down and its up.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "game/CheckPoint.h"
#include "game/GameManager.h"
#include "player/AnimState.h"
#include "player/Health.h"
#include "player/PlayerController.h"
#include "support/TestRun.h"

namespace hop {

/// A run with the real player and its controls, standing at the origin of a wide floor.
class PlayerRun : public TestRun {
protected:
    /// `objects` are further items of the scene's list.
    void Play(std::string_view objects = {}) {
        // The further items are appended as text to this list, so each must start with "- " in the
        // first column, like the ones here.
        Load(std::string(R"(
- {use: game/managers}
- {use: blocks/barrier, name: Floor, size: [200, 1, 200], at: [0, -0.5, 0]}
- {use: player/player}
- {use: combat/health-bars}
- {name: Start, CheckPoint: {}}
- {name: Game, GameManager: {_player: ~Player, _checkPoints: [../Start], _jetPackTime: 3, _shieldAdsTime: 2, _speedAdsTime: 2}}
- name: Hud
  Canvas: {}
  GuiManager: {_btnJump: Controls/Jump, _btnJetPack: Controls/Jetpack, _reviveGUI: Offer, _timeDelayOpen: 0}
  children: [{use: hud/controls}, {name: Offer, active: false}]
)") + std::string(objects));
        Wait(1);
    }

    static PlayerController& Player() { return Find<PlayerController>("Player"); }
    static Health& Life() { return Find<Health>("Player"); }
    static GameManager& Game() { return *GameManager::Instance(); }
    // Play's scene lists Start alone, so the front check point is that one.
    static SceneObject& SpawnPoint() { return Game().ListCheckPoints().front()->Object(); }
    static Vector3 Position() { return Player().Object().Position(); }
    static std::string_view State() { return Player().CurrentState().Name(); }
    static std::string_view Clip() { return Player().Anim()->Get<Animator>()->State(); }
    /// A part of the model is showing.
    static bool Wears(std::string_view part) { return Player().Anim()->Object().FindBelow(part)->IsActive(); }
    static bool IsShown(std::string_view control) { return Find(Format("Hud/Controls/{}", control)).IsActive(); }

    static void Hold(Key key, bool isDown = true) { Input::SendKey(key, isDown); }
    // Frames run after both events, so the game gets to see the key down before it sees it
    // released.
    void Press(Key key) {
        Hold(key);
        Frames();
        Hold(key, false);
        Frames();
    }
    void HoldFor(Key key, float seconds) {
        Hold(key);
        Wait(seconds);
        Hold(key, false);
        Frames(2);
    }
    // Gives false, and fails nothing by itself, when the state has not come up within the limit.
    bool Reaches(std::string_view state, float limit = 5) {
        return WaitUntil([&] { return State() == state; }, limit);
    }
    bool Lands() {
        return WaitUntil([] { return Player().CanJump(); });
    }
};

}  // namespace hop
