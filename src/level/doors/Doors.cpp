/*
 * Moves doors by tweens. KeyDoor opens once, turning the key and then the leaf, while DoorAutoOpen
 * slides between two fixed places as targets enter and leave.
 */
#include "level/doors/Doors.h"

#include "engine/tween/Tween.h"
#include "game/Pref.h"

namespace hop {
namespace {

constexpr float kQuarterTurn = 90;
constexpr float kKeyTurnTime = 1.2f;
constexpr float kLeafTurnTime = 1.5f;

}  // namespace

void KeyDoor::Describe(Schema<KeyDoor>& schema) {
    schema.Field("_key", &KeyDoor::_key).Required();
    schema.Field("_door", &KeyDoor::_door).Required();
    schema.Field("_isNegative", &KeyDoor::_isNegative);
    schema.Operation("Open", &KeyDoor::Open);
}

void KeyDoor::Open() {
    if (!Pref::IsEquipKey() || _isOpen || !_key) return;
    // Set before the key starts to turn, so a second call during the animation does nothing.
    _isOpen = true;
    _key->SetActive(true);
    // The leaf waits for the key: 1.2 seconds for the key and 1.5 for the leaf make 2.7 in all.
    Tween::LocalRotateBy(this, *_key, kRight * kQuarterTurn, kKeyTurnTime).SetEase(Ease::InOutBack).OnComplete([this] {
        SwingLeaf();
    });
}

void KeyDoor::SwingLeaf() {
    if (!_door) return;
    const Vector3 turn = kUp * kQuarterTurn * static_cast<float>(_reverse);
    Tween::LocalRotateBy(this, *_door, turn, kLeafTurnTime).SetEase(Ease::InOutBack);
}

void DoorAutoOpen::Describe(Schema<DoorAutoOpen>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_door", &DoorAutoOpen::_door).Required();
    schema.Field("_addForce", &DoorAutoOpen::_addForce);
    schema.Field("_timeOut", &DoorAutoOpen::_timeOut).Within(0);
    schema.Field("_ease", &DoorAutoOpen::_ease);
}

void DoorAutoOpen::OnStart() {
    // The shut place is taken from the scene at the start, so the door must be placed shut.
    if (_door) _previus = _door->Position();
}

void DoorAutoOpen::OnTriggerEnter(Collider& other) {
    // Both slides aim at a place worked out from the shut one, not from where the door is now.
    // Turning back halfway therefore adds no drift.
    if (IsTarget(other)) SlideTo(_previus + _addForce);
}

void DoorAutoOpen::OnTriggerExit(Collider& other) {
    if (IsTarget(other)) SlideTo(_previus);
}

void DoorAutoOpen::SlideTo(Vector3 position) {
    if (_door) Tween::Move(this, *_door, position, _timeOut).SetEase(_ease);
}

}  // namespace hop
