/*
 * Chooses the action of the context button and announces it by event on each request, even if the
 * type has not changed. Contacts on the interact mask set or clear the switch in reach, which
 * CharacterInteract reads and also clears. The glider borrows the same button through ChangeType
 * and gives it back through ChangeToNormal.
 */
#include "player/PlayerMultiTask.h"

#include "engine/physics/Collider.h"
#include "game/events/GameEvents.h"
#include "level/switches/Switch.h"
#include "player/weapons/PlayerWeapon.h"
#include "toolkit/ButtonAction.h"
#include "toolkit/Common.h"

namespace hop {
namespace {

/// Gives the button time to start listening.
constexpr float kFirstAnnouncementDelay = 0.2f;

}  // namespace

void PlayerMultiTask::Describe(Schema<PlayerMultiTask>& schema) {
    schema.Field("_interactMask", &PlayerMultiTask::_interactMask).Required();
}

void PlayerMultiTask::OnStart() {
    _playerWeapon = Get<PlayerWeapon>();
    Start(Common::OnDelayFunc([this] { ChangeToNormal(); }, kFirstAnnouncementDelay));
}

void PlayerMultiTask::ChangeType(ButtonType type) {
    _currentBtnType = type;
    EventChangeBtnMultiTask::Trigger(_currentBtnType);
}

void PlayerMultiTask::ChangeToNormal() {
    // A switch in reach outranks the weapon, so no punch is offered until InteractSwitch is null
    // again.
    const bool canAttack = !InteractSwitch && _playerWeapon && _playerWeapon->Weapon();
    ChangeType(canAttack ? ButtonType::Punch : ButtonType::None);
}

void PlayerMultiTask::OnTriggerEnter(Collider& other) {
    if (!_interactMask.Contains(other.Object().Layer())) return;
    Log::Info("Trigger");
    auto* found = other.Object().GetInChildren<Switch>();
    if (!found || found->IsOn()) return;
    // Stored before the click is sent, because CharacterInteract looks the switch up here when it
    // hears the event.
    InteractSwitch = found;
    EventButtonClick::Trigger(ButtonType::Interact);
    ChangeToNormal();
}

void PlayerMultiTask::OnTriggerExit(Collider& other) {
    if (!_interactMask.Contains(other.Object().Layer())) return;
    InteractSwitch = nullptr;
    ChangeToNormal();
}

}  // namespace hop
