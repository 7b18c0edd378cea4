/*
 * Hands an object from the portal it enters to the linked one. The sender is busy for a second;
 * the receiver marks itself busy, moves and hides the object, and shows it again in
 * TriggerTeleport. _targetTeleport and playerController hold what is waiting and are null
 * otherwise.
 */
#include "level/zones/Portal.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "player/PlayerController.h"

namespace hop {
namespace {

constexpr float kRestAfterSending = 1;
constexpr float kHopHeight = 2;

}  // namespace

void Portal::Describe(Schema<Portal>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_portal", &Portal::_portal);
    schema.Field("_pointSpawn", &Portal::_pointSpawn);
    schema.Operation("TriggerTeleport", &Portal::TriggerTeleport);
    schema.Operation("SetIsActive", &Portal::SetIsActive);
}

void Portal::OnCreate() {
    _anim = Get<Animator>();
}

void Portal::OnTriggerEnter(Collider& other) {
    if (_isActive || !_portal || !IsTarget(other)) return;
    // Hiding the dead would end their wait for the offer to revive.
    if (const auto* player = TargetInParents<PlayerController>(other); player && player->IsDead()) return;
    _isActive = true;
    _portal->Teleport(ObjectOf(other));
    // Not a routine: the section that the player has left may be switched off meanwhile.
    Tween::DelayedCall(this, kRestAfterSending, [this] { _isActive = false; });
}

void Portal::Teleport(SceneObject& objTeleport) {
    _targetTeleport = &objTeleport;
    _isActive = true;
    const SceneObject& arrival = _pointSpawn ? *_pointSpawn : Object();
    // A player is moved and hidden through the controller, since the object that entered may be
    // only a part below it. Null here makes TriggerTeleport show the object itself.
    playerController = objTeleport.GetInParents<PlayerController>();
    if (playerController) {
        playerController->InitPos(arrival);
        playerController->Object().SetActive(false);
    } else {
        objTeleport.SetPosition(arrival.Position());
        objTeleport.SetActive(false);
    }

    // An animator that is not live would not play "Hit", and the object would stay hidden, so it
    // is let out at once.
    if (_anim && _anim->IsLive()) {
        _anim->SetTrigger("Hit");
    } else {
        TriggerTeleport();
    }
}

void Portal::TriggerTeleport() {
    if (playerController) {
        playerController->Object().SetActive(true);
        playerController->AddForce(kHopHeight);
    } else if (_targetTeleport) {
        _targetTeleport->SetActive(true);
    }
    // With both cleared, a further call, such as the animation's after OnDisable, finds nothing to
    // release.
    playerController = nullptr;
    _targetTeleport = nullptr;
}

void Portal::OnDisable() {
    // Switching the portal off cuts its animation short, so an object still waiting is shown here,
    // unless it has been destroyed itself.
    if (_targetTeleport && !_targetTeleport->IsDestroyed()) TriggerTeleport();
}

}  // namespace hop
