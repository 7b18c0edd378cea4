/*
 * Logs entry and exit for states that do not replace them, and gives out the animation state only
 * while the controller counts as animated.
 */
#include "player/states/PlayerStateMachine.h"

#include "player/PlayerController.h"

namespace hop {

void PlayerStateMachine::OnEnter() {
    Log::Info("OnEnter");
}

void PlayerStateMachine::OnExit() {
    Log::Info("OnExit");
}

AnimState* PlayerStateMachine::Anim() const {
    return _player.IsAnimated() ? _player.Anim() : nullptr;
}

}  // namespace hop
