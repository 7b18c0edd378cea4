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
    _playerWeapon = player.Get<PlayerWeapon>();
}

void PlayerAnimationEvent::Attack() {
    if (!_playerController) return;
    Log::Info("attack");
    if (_playerWeapon) _playerWeapon->OnHit();
}

void PlayerAnimationEvent::EndAttack() {
    if (!_playerController) return;
    if (_playerWeapon) _playerWeapon->EndWeapon();
    // After an attack that was cut short, the previous state is the attack itself.
    if (IsAttacking()) ResumePreviousState();
    Log::Info("End attack");
}

// A model that is replaced or hidden in mid-swing will never get to the end of it.
void PlayerAnimationEvent::OnDisable() {
    if (!IsAttacking() || _playerController->Object().IsDestroyed()) return;
    _playerController->ChangeState(_playerController->_onGroundState());
}

bool PlayerAnimationEvent::IsAttacking() const {
    return _playerController && _playerController->IsStateEqual(_playerController->_onAttackState());
}

void PlayerAnimationEvent::EndInteract() {
    if (_playerController) ResumePreviousState();
}

void PlayerAnimationEvent::ResumePreviousState() {
    if (AnimState* anim = _playerController->Anim()) anim->BoolState(PlayerAnimBoolState::IsLock, false);
    _playerController->BackToPreviusState();
}

}  // namespace hop
