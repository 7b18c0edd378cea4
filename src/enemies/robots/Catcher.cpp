/*
 * Plays out a catch: a touch starts `Attack`, which stops the agent, captures the player, shows
 * the strike through the robot's camera for 1.5 seconds and then brings up a popup. `_isAttack`
 * keeps a second catch from starting, while `_holdsPlayer` marks a player who still waits for the
 * popup. A catch cut short by switching off ends through the same two steps, `EndScene` and then
 * `OfferWayOn`.
 */
#include "enemies/robots/Catcher.h"

#include "enemies/robots/Chasing.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "player/AnimState.h"
#include "player/PlayerController.h"
#include "ui/GuiManager.h"

namespace hop {

void Catcher::Describe(Schema<Catcher>& schema) {
    schema.Field("_animState", &Catcher::_animState).Required();
    schema.Field("_camera", &Catcher::_camera).Required();
    schema.Field("IsSkipLevel", &Catcher::IsSkipLevel);
}

bool Catcher::IsDead() const {
    return _animState->State() == PlayerAnimState::dead;
}

void Catcher::OnTriggerEnter(Collider& other) {
    if (!IsDead()) Start(Attack(other.Get<PlayerController>()));
}

Routine Catcher::Attack(Ref<PlayerController> player) {
    constexpr float kSceneLength = 1.5f;
    if (_isAttack || !player) co_return;
    _isAttack = true;
    _holdsPlayer = true;
    if (_agent) {
        _agent->SetDestination(Object().Position());
        _agent->IsStopped = true;
    }
    player->Capture();
    co_await NextFrame{};

    _camera->SetActive(true);
    _animState->SetState(PlayerAnimState::attack);
    co_await Seconds{kSceneLength};

    EndScene();
    co_await NextFrame{};
    OfferWayOn();
}

// A robot that is switched off in the middle of a catch must not keep the player for ever.
void Catcher::OnDisable() {
    // `OfferWayOn` clears the flag, so switching off after the popup does not bring up another. A
    // destroyed robot skips both steps.
    if (!_holdsPlayer || Object().IsDestroyed()) return;
    EndScene();
    OfferWayOn();
}

void Catcher::EndScene() {
    _animState->SetState(PlayerAnimState::walk);
    _camera->SetActive(false);
}

void Catcher::OfferWayOn() {
    _holdsPlayer = false;
    if (IsSkipLevel) {
        GuiManager::Instance().ShowSkipCheckpointGUI();
    } else {
        GuiManager::Instance().ShowRipGUI();
    }
    ResumeWalking();
    // Without this the zone could still name the caught player, and a robot that walks again would
    // run after them.
    if (_chasing) _chasing->Forget();
}

void Catcher::ResumeWalking() {
    _isAttack = false;
    if (_agent) _agent->IsStopped = false;
}

void BotMeleeAttack::Describe(Schema<BotMeleeAttack>& schema) {
    schema.Extends<Catcher>();
    schema.Field("_chasing", &BotMeleeAttack::_chasing);
    schema.Field("_agent", &BotMeleeAttack::_agent);
}

}  // namespace hop
