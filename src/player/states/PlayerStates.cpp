/*
 * Holds the player's movement states, each of which picks the controller motions or the ability to
 * run. Entering sets the pose, gear and timers, and leaving takes them back, however the state
 * ends. BusyState is the shared base of those that put the context button away and lock the
 * animation; a derived state that replaces its OnEnter or OnExit must still do those steps. Attack
 * and interact share AnimatedAction, which bounds their time and restores the facing.
 */
#include "player/states/PlayerStates.h"

#include "game/GameManager.h"
#include "player/AnimState.h"
#include "player/ModelManager.h"
#include "player/PlayerController.h"
#include "player/PlayerMultiTask.h"
#include "player/abilities/CharacterGliding.h"
#include "player/abilities/CharacterSlide.h"
#include "player/weapons/PlayerWeapon.h"
#include "toolkit/ButtonAction.h"
#include "toolkit/Countdown.h"
#include "ui/GuiManager.h"

namespace hop {
namespace {

// In seconds. An action that nothing else has ended by then returns the player to the ground
// state.
constexpr float kLongestAction = 3;

float JetPackTime() {
    return GameManager::Instance() ? GameManager::Instance()->JetPackTime() : 0;
}

}  // namespace

OnGroundState::OnGroundState(PlayerController& player)
    : PlayerStateMachine(player, TypeName<OnGroundState>()), _characterSlide(player.Get<CharacterSlide>()) {}

void OnGroundState::OnEnter() {
    if (Anim()) Anim()->SetState(PlayerAnimState::idle);
}

void OnGroundState::OnFixUpdate() {
    _player.Move();
    _player.TopHeadCheck();
    _player.LadderCheck();
    _player.JumpAndGravity();
    _player.GroundedCheck();
    // The slide check comes last, so that the motions of this step are done before the state is
    // left.
    if (_characterSlide && _characterSlide->CheckGroundSlide()) _player.ChangeState(_player.OnSlideState());
}

BusyState::BusyState(PlayerController& player, std::string_view name, PlayerAnimState pose)
    : PlayerStateMachine(player, name), _playerMultiTask(player.Get<PlayerMultiTask>()), _pose(pose) {}

void BusyState::OnEnter() {
    PutButtonAway();
    DressModel();
}

void BusyState::PutButtonAway() {
    // Looks again if the constructor found no component, as it may have been added since.
    if (!_playerMultiTask) _playerMultiTask = _player.Get<PlayerMultiTask>();
    if (_playerMultiTask) _playerMultiTask->ChangeType(ButtonType::None);
}

void BusyState::OnExit() {
    // Undoes both halves of entering. A lock left on would carry over into the next state.
    if (Anim()) Anim()->BoolState(PlayerAnimBoolState::IsLock, false);
    if (_playerMultiTask) _playerMultiTask->ChangeToNormal();
}

// Safe to repeat is not assumed of the button here: only the model is touched, so that a new skin
// can be dressed without announcing the button again.
void BusyState::DressModel() {
    if (!Anim()) return;
    Anim()->SetState(_pose);
    Anim()->BoolState(PlayerAnimBoolState::IsLock, true);
}

OnLadderState::OnLadderState(PlayerController& player)
    : BusyState(player, TypeName<OnLadderState>(), PlayerAnimState::lader) {}

void OnLadderState::OnUpdate() {
    _player.GroundedCheck();
    _player.LadderCheck();
    _player.LadderMove();
}

OnJetPackState::OnJetPackState(PlayerController& player)
    : BusyState(player, TypeName<OnJetPackState>(), PlayerAnimState::fly) {}

void OnJetPackState::OnEnter() {
    PutButtonAway();
    // The two steps of BusyState::OnEnter are done here one by one, with the time refilled between
    // them, before the first CheckTime reads it.
    _timeJetpack = JetPackTime();
    GuiManager::Instance().ShowJetPackButton(true);
    DressModel();
}

void OnJetPackState::OnUpdate() {
    CheckTime();
    _player.JetpackMove();
}

// A flight cut short by another state must not leave its gear on, nor its time, which would refuse the next one.
void OnJetPackState::OnExit() {
    _timeJetpack = 0;
    // The input keeps its last value until it is overwritten, so a button held at the end would
    // otherwise still count in the next flight.
    _player.JetpackInput = 0;
    GuiManager::Instance().ShowJetPackButton(false);
    if (_player.Model()) _player.Model()->ShowJetpack(false);
    BusyState::OnExit();
}

void OnJetPackState::DressModel() {
    if (_player.Model()) _player.Model()->ShowJetpack(true);
    BusyState::DressModel();
}

void OnJetPackState::CheckTime() {
    // The gauge is set before the countdown, so a flight begins with a full bar. With 2 of 5
    // seconds left it shows 0.4.
    GuiManager::Instance().UpdateTimeJetpack(Ratio(_timeJetpack, JetPackTime()));
    if (CountDown(_timeJetpack)) _player.ChangeState(_player._onGroundState());
}

void AnimatedAction::Begin(const PlayerController& player) {
    _timeExit = kLongestAction;
    _isExit = false;
    // Remembers the facing for End, so Begin must run before anything that may turn the player.
    _start = player.Object().Rotation();
}

void AnimatedAction::Update(PlayerController& player) {
    if (_isExit) return;
    _timeExit -= Time::Delta();
    if (_timeExit > 0) return;
    // Raised before the change of state, so that a further Update returns at once and does not ask
    // for the change again. Frames of 0.02 seconds get here after about 150 calls.
    _isExit = true;
    player.ChangeState(player._onGroundState());
}

void AnimatedAction::End(PlayerController& player) const {
    // Drops whatever turn the action made. Without a Begin before it, this would set a facing that
    // belongs to no current action.
    player.Object().SetRotation(_start);
}

OnAttackState::OnAttackState(PlayerController& player)
    : PlayerStateMachine(player, TypeName<OnAttackState>()), _playerWeapon(player.Get<PlayerWeapon>()) {}

void OnAttackState::OnEnter() {
    _action.Begin(_player);
    if (_playerWeapon) _playerWeapon->UseWeapon();
}

// An attack that is cut short gets no event from its animation, and must end all the same.
void OnAttackState::OnExit() {
    _action.End(_player);
    if (_playerWeapon) _playerWeapon->EndWeapon();
    // An attack is no BusyState and leaves the context button alone, so it has to lift the lock
    // itself.
    if (Anim()) Anim()->BoolState(PlayerAnimBoolState::IsLock, false);
}

// Moves as on the ground but leaves out the ladder and slide checks, so this step starts no slide.
// GroundedCheck comes before the motions here, and after them in OnGroundState.
void OnAttackState::OnFixUpdate() {
    _player.GroundedCheck();
    _player.TopHeadCheck();
    _player.Move();
    _player.JumpAndGravity();
}

OnInteractState::OnInteractState(PlayerController& player)
    : BusyState(player, TypeName<OnInteractState>(), PlayerAnimState::interact) {}

void OnInteractState::OnEnter() {
    PutButtonAway();
    _action.Begin(_player);
    Log::Info("Alooo");
    DressModel();
}

void OnInteractState::OnExit() {
    // Restores the facing first, and then lets the base unlock the animation and bring the context
    // button back.
    _action.End(_player);
    BusyState::OnExit();
}

OnSlideState::OnSlideState(PlayerController& player)
    : PlayerStateMachine(player, TypeName<OnSlideState>()), _characterSlide(player.Get<CharacterSlide>()) {}

void OnSlideState::OnEnter() {
    PlayerStateMachine::OnEnter();
    if (_characterSlide) _characterSlide->SlideStart();
}

void OnSlideState::OnFixUpdate() {
    if (_characterSlide) _characterSlide->HandleSlide();
}

void OnSlideState::OnExit() {
    PlayerStateMachine::OnExit();
    // Stops the ability on every way out, so that a slide cut short by another state does not run
    // on.
    if (_characterSlide) _characterSlide->ForceStop();
}

OnGliderState::OnGliderState(PlayerController& player)
    : PlayerStateMachine(player, TypeName<OnGliderState>()), _characterGliding(player.Get<CharacterGliding>()) {}

void OnGliderState::OnEnter() {
    PlayerStateMachine::OnEnter();
    if (_characterGliding) _characterGliding->OnEnter();
}

void OnGliderState::OnFixUpdate() {
    if (_characterGliding) _characterGliding->HandleGlider();
}

void OnGliderState::OnExit() {
    PlayerStateMachine::OnExit();
    if (_characterGliding) _characterGliding->OnExit();
}

void OnGliderState::DressModel() {
    // Dresses a new skin by running the ability's entry again, so that entry must bear a second
    // call within one glide.
    if (_characterGliding) _characterGliding->OnEnter();
}

}  // namespace hop
