#include "player/PlayerAnimationEvent.h"

#include "player/AnimState.h"
#include "player/PlayerController.h"

namespace hop {

void PlayerAnimationEvent::Describe(Schema<PlayerAnimationEvent>& schema) {
    schema.Operation("Attack", &PlayerAnimationEvent::Attack);
    schema.Operation("EndAttack", &PlayerAnimationEvent::EndAttack);
    schema.Operation("Interact", &PlayerAnimationEvent::Interact);
    schema.Operation("EndInteract", &PlayerAnimationEvent::EndInteract);
}

void PlayerAnimationEvent::Init(PlayerController& player) {
    _playerController = &player;
}

void PlayerAnimationEvent::Attack() {
    if (!_playerController) return;
    Log::Info("attack");
}

void PlayerAnimationEvent::EndAttack() {
    if (!_playerController) return;
    ResumePreviousState();
    Log::Info("End attack");
}

void PlayerAnimationEvent::EndInteract() {
    if (_playerController) ResumePreviousState();
}

void PlayerAnimationEvent::ResumePreviousState() {
    if (AnimState* anim = _playerController->Anim()) anim->BoolState(PlayerAnimBoolState::IsLock, false);
    _playerController->BackToPreviusState();
}

}  // namespace hop
