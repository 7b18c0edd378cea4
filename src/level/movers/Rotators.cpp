/*
 * Three components turn their object by an angular speed scaled with the elapsed time. Two add a
 * relative turn to whatever rotation the object has, while the third keeps its own running angles
 * and writes the whole rotation afresh.
 */
#include "level/movers/Rotators.h"

namespace hop {

void TrapRotation::Describe(Schema<TrapRotation>& schema) {
    schema.Field("_speed", &TrapRotation::_speed);
    schema.Field("_rotX", &TrapRotation::_rotX);
    schema.Field("_rotY", &TrapRotation::_rotY);
    schema.Field("_rotZ", &TrapRotation::_rotZ);
}

void TrapRotation::OnFrame() {
    const float turn = _speed * Time::Delta();
    Object().Rotate({_rotX ? turn : 0, _rotY ? turn : 0, _rotZ ? turn : 0});
}

void RotateAuto::Describe(Schema<RotateAuto>& schema) {
    schema.Field("_offset", &RotateAuto::_offset);
    schema.Field("_speed", &RotateAuto::_speed);
    schema.Field("UpdateType", &RotateAuto::UpdateType);
}

void RotateAuto::TurnIn(UpdateTypes step) {
    // Both callbacks arrive here and one of them passes. An offset of (0, 9, 0) with speed 10
    // turns 90 degrees a second about y.
    if (UpdateType == step) Object().Rotate(_offset * _speed * Time::Delta());
}

void ActionRotate::Describe(Schema<ActionRotate>& schema) {
    schema.Field("LockX", &ActionRotate::LockX);
    schema.Field("LockY", &ActionRotate::LockY);
    schema.Field("LockZ", &ActionRotate::LockZ);
    schema.Field("Speed", &ActionRotate::Speed);
}

void ActionRotate::OnStart() {
    const Vector3 angles = Object().EulerAngles();
    x = angles.x;
    y = angles.y;
    z = angles.z;
}

void ActionRotate::OnFrame() {
    const Vector3 current = Object().EulerAngles();
    const float turn = Speed * Time::Delta();
    // A locked axis takes over the object's present angle, so turns made elsewhere survive; a free
    // one adds to its own total and overwrites them.
    x = LockX ? current.x : x + turn;
    y = LockY ? current.y : y + turn;
    z = LockZ ? current.z : z + turn;
    Object().SetRotation(Euler(x, y, z));
}

}  // namespace hop
