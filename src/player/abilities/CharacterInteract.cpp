/*
 * Turns a click on the interact button into work on the switch in reach. The event leads to
 * Interact, which checks the player and the switch, then to InteractAction, which picks the
 * animation state, and last to the routine Active, which operates the switch after a delay.
 */
#include "player/abilities/CharacterInteract.h"

#include "level/switches/Switch.h"
#include "player/Character.h"
#include "player/PlayerController.h"
#include "player/PlayerMultiTask.h"
#include "toolkit/ButtonAction.h"

namespace hop {
namespace {

constexpr float kReachTime = 0.5f;  ///< Until the hand is on the switch.
constexpr float kButtonReturnDelay = 1;

}  // namespace

void CharacterInteract::OnEnable() {
    Listen(&CharacterInteract::OnEvent);
}

void CharacterInteract::OnStart() {
    _playerMultiTask = Get<PlayerMultiTask>();
}

void CharacterInteract::OnEvent(const EventButtonClick& event) {
    if (event.BtnType == ButtonType::Interact) Interact();
}

void CharacterInteract::Interact() {
    if (!_character || !_playerMultiTask || _player->IsLockControl || _player->IsDead()) return;
    const Switch* inReach = _playerMultiTask->InteractSwitch;
    if (inReach && inReach->IsCanInteract(_character->ListInventories)) InteractAction();
}

void CharacterInteract::InteractAction() {
    const bool isAnimated = _character->Anim() != nullptr;
    if (isAnimated) _player->ChangeState(_player->_onInteractState());
    // Without an animator there is no reaching movement to wait for, so the delay is 0.
    Start(Active(isAnimated ? kReachTime : 0));
}

Routine CharacterInteract::Active(float delay) {
    co_await Seconds{delay};
    // Checked again because the character may have left the switch during the wait.
    if (!_playerMultiTask || !_playerMultiTask->InteractSwitch) co_return;
    _playerMultiTask->InteractSwitch->Interact(_character);
    // Cleared so that ChangeToNormal can offer the punch again. With an animation that happens 1.5
    // seconds after the click: 0.5 to reach and 1 more.
    _playerMultiTask->InteractSwitch = nullptr;
    co_await Seconds{kButtonReturnDelay};
    if (_playerMultiTask) _playerMultiTask->ChangeToNormal();
}

}  // namespace hop
