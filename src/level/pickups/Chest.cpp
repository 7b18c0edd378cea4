/*
 * Opening turns the lid by 90 about its right axis over 1.2 seconds.
 */
#include "level/pickups/Chest.h"

#include "engine/tween/Tween.h"

namespace hop {
namespace {

constexpr float kLidTurn = 90;
constexpr float kLidTime = 1.2f;

}  // namespace

void Chest::Describe(Schema<Chest>& schema) {
    schema.Field("_upChest", &Chest::_upChest).Required();
    schema.Field("_bomb", &Chest::_bomb);
    schema.Operation("Open", &Chest::Open);
}

void Chest::Open() {
    if (_isOpen || !_upChest) return;
    // The turn is relative, so without this latch a second call would swing the lid a further 90.
    _isOpen = true;
    Tween::LocalRotateBy(this, *_upChest, kRight * kLidTurn, kLidTime).SetEase(Ease::InOutBack);
}

}  // namespace hop
