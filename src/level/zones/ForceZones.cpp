/*
 * Turns volumes into pushes. AddForce sets a standing force on the player at each enter or stay
 * report, and clears it on exit, on disabling, or when a physics step passes without a push. Its
 * virtual hooks let AddForceFan decide when to push. AddForceGlinder and Trampoline give one push
 * per entry instead.
 */
#include "level/zones/ForceZones.h"

#include "engine/animation/Animator.h"
#include "player/PlayerController.h"
#include "player/abilities/CharacterGliding.h"
#include "toolkit/Countdown.h"
#include "toolkit/sound/SoundEvents.h"

namespace hop {

void AddForce::Describe(Schema<AddForce>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_force", &AddForce::_force).Required();
    schema.Field("_direction", &AddForce::_direction).Required();
    schema.Field("_timeExit", &AddForce::_timeExit).Within(0);
}

void AddForce::OnFrame() {
    CountDown(_timeDelayAdd);
}

// A player whom a cannon or a portal takes out of the zone gives no exit, and would be pushed for ever.
void AddForce::OnPhysicsStep() {
    // The exchange reads the flag and clears it in one go, and it stands first so that it runs at
    // every step. Each step therefore needs a new push to keep the force; the first one without
    // lets the player go.
    if (!std::exchange(_hasPushed, false) && _pushed) LetGo(*_pushed);
}

void AddForce::OnDisable() {
    if (_pushed) LetGo(*_pushed);
}

void AddForce::OnTriggerEnter(Collider& other) {
    if (PlayerController* player = Pushable(other)) OnPlayerEnter(*player);
}

void AddForce::OnTriggerStay(Collider& other) {
    if (PlayerController* player = Pushable(other)) OnPlayerStay(*player);
}

void AddForce::OnTriggerExit(Collider& other) {
    auto* player = Target<PlayerController>(other);
    if (!player) return;
    // With _timeExit at 2, Pushable gives null until OnFrame has counted the 2 seconds down. At 0
    // the player can be pushed again at once.
    _timeDelayAdd = _timeExit;
    LetGo(*player);
}

void AddForce::LetGo(PlayerController& player) {
    // Cleared here so that the next physics step does not let the same player go a second time.
    _pushed = nullptr;
    OnPlayerExit(player);
    player.SetForceEnviroment({});
}

PlayerController* AddForce::Pushable(const Collider& other) const {
    return _timeDelayAdd <= 0 ? Target<PlayerController>(other) : nullptr;
}

void AddForce::Push(PlayerController& player) {
    _pushed = &player;
    _hasPushed = true;
    // The direction is not normalised, so its length counts: (0, 2, 0) with a force of 5 pushes
    // with 10 upwards.
    player.SetForceEnviroment(_direction * _force);
}

void AddForceFan::OnPlayerEnter(PlayerController& player) {
    // A set ObjDirectionForces means that a fan has already claimed the player, so entering a
    // second one leaves the force alone.
    if (!player.ObjDirectionForces) Push(player);
}

void AddForceFan::OnPlayerStay(PlayerController& player) {
    player.ObjDirectionForces = &Object();
    Push(player);
}

void AddForceFan::OnPlayerExit(PlayerController& player) {
    player.ObjDirectionForces = nullptr;
}

void AddForceGlinder::Describe(Schema<AddForceGlinder>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_force", &AddForceGlinder::_force);
}

void AddForceGlinder::OnTriggerEnter(Collider& other) {
    if (auto* glider = Target<CharacterGliding>(other)) glider->AddForce(Object().Forward() * _force);
}

void Trampoline::Describe(Schema<Trampoline>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_force", &Trampoline::_force).Required().Within(0);
}

void Trampoline::OnStart() {
    _anim = Get<Animator>();
}

void Trampoline::OnTriggerEnter(Collider& other) {
    auto* player = Target<PlayerController>(other);
    if (!player) return;
    EventPlaySound::Trigger(SoundName::Bounce, false);
    if (_anim) _anim->SetTrigger("hit");
    player->AddForce(_force);
}

}  // namespace hop
