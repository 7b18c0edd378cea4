/*
 * Turns one finger's position on a ring into a push direction. Pointer down claims the finger and
 * remembers where the ring rested, drags update the direction and the handle, and the up of that
 * same finger undoes all of it.
 */
#include "engine/canvas/Joystick.h"

#include "engine/canvas/CanvasWalk.h"

namespace hop {

void Joystick::Describe(Schema<Joystick>& schema) {
    schema.Field("background", &Joystick::_background).Required();
    schema.Field("handle", &Joystick::_handle).Required();
    schema.Field("floating", &Joystick::_isFloating);
    schema.Field("deadZone", &Joystick::_deadZone);
    schema.Field("handleRange", &Joystick::_handleRange);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (_pointerId) return;
    _pointerId = event.PointerId;
    _restPosition = _background->AnchoredPosition();
    if (_isFloating) {
        const Vector2 fromRing = PlacementOf(_background->Object()).ToLocal(event.Position);
        // ToLocal takes the ring's own scale out, but anchored positions are measured outside it,
        // so the scale is multiplied back in.
        _background->SetAnchoredPosition(_restPosition + fromRing * Vector2(_background->Object().LocalScale()));
    }
    OnDrag(event);
    IsTouching = true;
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (event.PointerId != _pointerId) return;
    const Placement ring = PlacementOf(_background->Object());
    const float radius = ring.Size.x / 2;
    // With a ring 200 wide, a finger 50 right of the centre pushes 0.5, and a handle range of 0.7
    // moves the handle by 35.
    const Vector2 push = ClampLength(ring.ToLocal(event.Position) * Ratio(1, radius), 1);
    _direction = Length(push) > _deadZone ? push : Vector2();
    _handle->SetAnchoredPosition(push * radius * _handleRange);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (event.PointerId != _pointerId) return;
    IsTouching = false;
    _pointerId.reset();
    _direction = {};
    _handle->SetAnchoredPosition({});
    _background->SetAnchoredPosition(_restPosition);
}

}  // namespace hop
