/*
 * Moves a capsule by letting a `Walk` work out an offset, which `Shift` then applies to the object
 * in one go. `Move` does so on request; `YieldToMovedSolids` merely gets the mover out of solids
 * that have moved into it. `Shift` also adds up the way that `Travel` reports.
 */
#include "engine/physics/CharacterMover.h"

#include "engine/base/PerRun.h"
#include "engine/physics/Walk.h"
#include "engine/world/Time.h"

namespace hop {

void CharacterMover::Describe(Schema<CharacterMover>& schema) {
    schema.Extends<UprightCollider>();
    schema.Field("skinWidth", &CharacterMover::_skinWidth);
    schema.Field("stepHeight", &CharacterMover::_stepHeight);
    schema.Field("slopeLimit", &CharacterMover::_slopeLimit);
}

void CharacterMover::Move(Vector3 displacement) {
    const float distance = Length(displacement);
    if (!IsLive() || !std::isfinite(distance)) return;

    Walk walk = BeginWalk(distance);
    walk.LeaveSolids();
    const Vector3 pushed = walk.Offset();
    // A rising floor has already carried it part of the way up; going all of it again would leave it hovering.
    const float lifted = std::clamp(pushed.y, 0.f, std::max(displacement.y, 0.f));
    _isGrounded = walk.Go(displacement - kUp * lifted, _isGrounded);
    Shift(walk.Offset());
    // Being pushed does not count as speed, except for the lift that was asked for: 0.3 up after a
    // push of 0.1 goes another 0.2 and counts as 0.3. While time stands still, the old velocity
    // stays.
    if (Time::Delta() > 0) _velocity = (walk.Offset() - pushed + kUp * lifted) / Time::Delta();
}

Solid CharacterMover::Shape() const {
    Solid capsule = CapsuleCollider::Shape();
    capsule.Rotation = {};
    return capsule;
}

Vector3 CharacterMover::Travel() const {
    return Object().Position() == _leftAt ? _travel : Vector3();
}

void CharacterMover::OnEnable() {
    CapsuleCollider::OnEnable();
    PerRun<PhysicsWorld>().Movers.push_back(this);
}

void CharacterMover::OnDisable() {
    CapsuleCollider::OnDisable();
    std::erase(PerRun<PhysicsWorld>().Movers, this);
    _velocity = _travel = {};
    _isGrounded = false;
}

void CharacterMover::YieldToMovedSolids() {
    Walk walk = BeginWalk(0);
    if (!walk.IsAmongMovedSolids()) return;
    walk.LeaveSolids();
    Shift(walk.Offset());
}

Walk CharacterMover::BeginWalk(float distance) {
    return {PerRun<PhysicsWorld>(), ColliderIndex::Of(*this), {_stepHeight, _slopeLimit}, distance};
}

void CharacterMover::Shift(Vector3 offset) {
    if (IsZero(offset)) return;
    // Goes through `Travel` so that the way from before a teleport is dropped.
    _travel = Travel() + offset;
    Object().SetPosition(Object().Position() + offset);
    // Read back from the object, since `Travel` compares positions exactly.
    _leftAt = Object().Position();
}

}  // namespace hop
