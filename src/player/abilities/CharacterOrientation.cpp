/*
 * Turns the model about the vertical axis to match the input, or towards a world direction by a
 * fixed share. A zero direction leaves the model facing as it was.
 */
#include "player/abilities/CharacterOrientation.h"

#include "engine/render/Camera.h"

namespace hop {

void CharacterOrientation::Describe(Schema<CharacterOrientation>& schema) {
    schema.Extends<CharacterAbilities>();
    schema.Field("_rotationSmoothTime", &CharacterOrientation::_rotationSmoothTime);
    schema.Field("_rotationForceSmoothTime", &CharacterOrientation::_rotationForceSmoothTime);
    schema.Field("_model", &CharacterOrientation::_model).Required();
    schema.Field("_mainCamera", &CharacterOrientation::_mainCamera);
}

void CharacterOrientation::Initialization() {
    // A camera that is already set is kept, so repeated calls are harmless.
    if (!_mainCamera && Camera::Main()) _mainCamera = &Camera::Main()->Object();
}

void CharacterOrientation::SetDirection(Vector3 direction) {
    _direction = direction;
    if (IsZero(_direction)) return;
    Initialization();  // A camera that came with the scene was not live yet the first time.
    // A direction with a yaw of 90 under a camera turned to 30 gives a target of 120.
    _targetRotation = Yaw(_direction) + (_mainCamera ? _mainCamera->EulerAngles().y : 0);
    // _rotationVelocity carries the turning speed from one call to the next, which keeps the turn
    // smooth.
    const float yaw = SmoothDampAngle(_model->EulerAngles().y, _targetRotation, _rotationVelocity, _rotationSmoothTime,
                                      Time::Delta());
    _model->SetRotation(Euler(0, yaw, 0));
}

void CharacterOrientation::ForceDirection(Vector3 direction) {
    _direction = direction;
    if (IsZero(_direction)) return;
    // The share applies per call, not per second: at 0.25, an angle of 80 degrees shrinks to 60,
    // then to 45.
    _model->SetRotation(Slerp(_model->Rotation(), LookRotation(_direction), _rotationForceSmoothTime));
}

}  // namespace hop
