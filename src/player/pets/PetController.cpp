/*
 * Walks a pet towards its slot point and reports the bonuses of its data. Init sets both the point
 * and the data and may be called again at any time; OnFrame then simply heads for the new point.
 * Without a point the pet stands still, and without data each bonus is 0.
 */
#include "player/pets/PetController.h"

#include "engine/animation/Animator.h"
#include "game/data/PetCatalog.h"

namespace hop {
namespace {

// A pet nearer than this counts as standing, so that small shifts of the slot do not set it
// walking.
constexpr float kArrivalDistance = 0.1f;

}  // namespace

void PetController::Describe(Schema<PetController>& schema) {
    schema.Field("_moveSpeed", &PetController::_moveSpeed);
    schema.Field("_petDataAsset", &PetController::_petDataAsset);
}

void PetController::Init(SceneObject* pointMove, const Asset<PetDataAsset>& petDataAsset) {
    _pointMove = pointMove;
    if (petDataAsset) _petDataAsset = petDataAsset;
}

float PetController::GetDamage() const {
    return _petDataAsset ? _petDataAsset->Damage : 0;
}

float PetController::GetExpBonus() const {
    return _petDataAsset ? _petDataAsset->ExpBonus : 0;
}

float PetController::GetHealthBonus() const {
    return _petDataAsset ? _petDataAsset->HealthBonus : 0;
}

float PetController::GetGoldBonus() const {
    return _petDataAsset ? _petDataAsset->GoldBonus : 0;
}

void PetController::OnStart() {
    _anim = Get<Animator>();
}

void PetController::OnFrame() {
    if (!_pointMove) return;
    const Vector3 slot = _pointMove->Position();
    // The step is capped by speed and time: at speed 2 a frame of 0.02 seconds covers at most 0.04
    // units. MoveTowards does not overshoot the slot.
    Object().SetPosition(MoveTowards(Object().Position(), slot, _moveSpeed * Time::Delta()));
    if (!_anim) return;

    const Vector3 way = slot - Object().Position();
    const bool isMoving = Length(way) >= kArrivalDistance;
    // Turns only while there is way left, because a vector near zero gives no usable direction.
    if (isMoving) Object().SetRotation(LookRotation(way));
    // The trigger is set only when the state changes. Setting it in every frame would keep
    // restarting the transition.
    if (std::exchange(_isMoving, isMoving) != isMoving) _anim->SetTrigger(isMoving ? "Walk" : "Idle");
}

}  // namespace hop
