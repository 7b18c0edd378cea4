/*
 * Opens the glider when the character leaves the ground, flies it, and folds it away on landing.
 * OnFrame watches for take-off and asks the player to change state; OnEnter and OnExit show and
 * hide the glider, and HandleGlider moves the character for one frame of the flight. The button
 * flag spans all of this, and limits the automatic opening to once per flight.
 */
#include "player/abilities/CharacterGliding.h"

#include "player/AnimState.h"
#include "player/ModelManager.h"
#include "player/PlayerController.h"
#include "player/PlayerMultiTask.h"
#include "player/abilities/CharacterOrientation.h"
#include "toolkit/ButtonAction.h"

namespace hop {

void CharacterGliding::Describe(Schema<CharacterGliding>& schema) {
    schema.Extends<CharacterAbilities>();
    schema.Field("IsCanGliding", &CharacterGliding::IsCanGliding);
    schema.Field("MoveSpeed", &CharacterGliding::MoveSpeed);
    schema.Field("Gravity", &CharacterGliding::Gravity);
    schema.Field("_smooth", &CharacterGliding::_smooth);
    schema.Operation("SetEndGliding", &CharacterGliding::SetEndGliding);
}

void CharacterGliding::Initialization() {
    // MoveGlider relies on the orientation being on the player's object. The multi task is
    // optional, and without it the button simply stays as it is.
    _orientation = _player->Get<CharacterOrientation>();
    _playerMultiTask = _player->Get<PlayerMultiTask>();
}

void CharacterGliding::OnFrame() {
    // Coming down on a slide is a landing too, though the ground state may not last until the next frame.
    if (_player->IsStateEqual(_player->OnSlideState())) WithdrawButton();
    if (!IsCanGliding || _isGliding || _player->IsDead() || !_player->IsStateEqual(_player->_onGroundState())) return;
    // GroundedCheck keeps its old result for a short time after a jump, so a rising character
    // counts as airborne even while IsGrounded is still true.
    if (_player->IsGrounded() && _player->VerticalVelocity() <= 0) {
        WithdrawButton();
    } else if (!_isShowActiveGliderBtn) {
        // Stays set until the button is withdrawn, so a glider closed in mid-air does not open
        // again by itself before a landing.
        _isShowActiveGliderBtn = true;
        _player->ChangeState(_player->OnGliderState());
        if (_playerMultiTask) _playerMultiTask->ChangeType(ButtonType::Glinder);
    }
}

void CharacterGliding::OnEnter() {
    if (_player->Anim()) _player->Anim()->SetState(PlayerAnimState::jump);
    ShowGlider(true);
    _isGliding = true;
}

void CharacterGliding::OnExit() {
    // A rise still under way is kept for the next state; otherwise the vertical velocity is reset.
    if (_player->VerticalVelocity() <= 0) _player->ResetVerticalVelocity();
    _isGliding = false;
    ShowGlider(false);
}

void CharacterGliding::HandleGlider() {
    // Gravity and the ground check come first, because the choice below depends on this frame's
    // vertical velocity and footing. While rising the character moves as usual, and the glide
    // begins only once the rise is over.
    _player->JumpAndGravity();
    _player->GroundedCheck();
    if (_player->VerticalVelocity() > 0) {
        _player->Move();
    } else if (_player->IsGrounded()) {
        _player->ChangeState(_player->_onGroundState());
    } else {
        MoveGlider();
    }
}

void CharacterGliding::MoveGlider() {
    if (_player->IsDead()) return;
    _speed = _player->Boosted(IsZero(_player->MoveInput) ? 0 : MoveSpeed);
    _orientation->SetDirection(_player->InputDirection());

    const Vector3 steering = _player->_directionMove() * Length(_player->MoveInput) * _speed;
    // The whole sum is a velocity, so Gravity at -5 lowers the character by 0.1 in a frame of 0.02
    // seconds.
    _player->Move((steering + kUp * Gravity + _player->ForceEnviroment() + _directionAddForce) * Time::Delta());
    // With _smooth at 1 and a frame of 0.02 seconds, a push of 10 shrinks to 9.8.
    if (!IsZero(_directionAddForce)) _directionAddForce = Lerp(_directionAddForce, Vector3(), _smooth * Time::Delta());
}

void CharacterGliding::SetEndGliding() {
    // Cleared before the return to the ground state, where OnFrame could otherwise open the glider
    // again.
    IsCanGliding = false;
    ShowGlider(false);
    _player->ChangeState(_player->_onGroundState());
    WithdrawButton();
}

void CharacterGliding::ResetFlight() {
    _isGliding = false;
    _directionAddForce = {};
    ShowGlider(false);
    WithdrawButton();
}

void CharacterGliding::ShowGlider(bool isShow) {
    if (_player->Model()) _player->Model()->ShowGlider(isShow);
}

void CharacterGliding::WithdrawButton() {
    // Only a button that this flight has claimed is given back, so one set by others is left
    // alone.
    if (_isShowActiveGliderBtn && _playerMultiTask) _playerMultiTask->ChangeToNormal();
    _isShowActiveGliderBtn = false;
}

}  // namespace hop
