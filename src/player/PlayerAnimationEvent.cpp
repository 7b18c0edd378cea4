/*
 * Passes animation events to the weapon, and leaves the attack or interact state when its
 * animation ends. Init must bind a player first; until then the events do nothing.
 */
#include "player/PlayerAnimationEvent.h"

#include "player/AnimState.h"
#include "player/PlayerController.h"
#include "player/weapons/PlayerWeapon.h"

namespace hop {

void PlayerAnimationEvent::Describe(Schema<PlayerAnimationEvent>& schema) {
    schema.Operation("Attack", &PlayerAnimationEvent::Attack);
    schema.Operation("EndAttack", &PlayerAnimationEvent::EndAttack);
    schema.Operation("Interact", &PlayerAnimationEvent::Interact);
    schema.Operation("EndInteract", &PlayerAnimationEvent::EndInteract);
}

void PlayerAnimationEvent::Init(PlayerController& player) {
    _playerController = &player;
    // May be null: the events then skip the weapon, but EndAttack still ends the state.
    _playerWeapon = player.Get<PlayerWeapon>();
}

void PlayerAnimationEvent::Attack() {
    if (!_playerController) return;
    Log::Info("attack");
    if (_playerWeapon) _playerWeapon->OnHit();
}

void PlayerAnimationEvent::EndAttack() {
    if (!_playerController) return;
    // The weapon is told even if Finish then rejects the event as late.
    if (_playerWeapon) _playerWeapon->EndWeapon();
    Finish(_playerController->_onAttackState());
    Log::Info("End attack");
}

void PlayerAnimationEvent::EndInteract() {
    if (_playerController) Finish(_playerController->_onInteractState());
}

// The event of an action that was cut short may still come, and must not end whatever has followed it.
void PlayerAnimationEvent::Finish(const PlayerStateMachine& action) {
    if (!_playerController->IsStateEqual(action)) return;
    // The lock is lifted before the state changes, so the state returned to doesn't begin locked.
    // Without an Anim the state still goes back.
    if (AnimState* anim = _playerController->Anim()) anim->BoolState(PlayerAnimBoolState::IsLock, false);
    _playerController->BackToPreviusState();
}

}  // namespace hop
