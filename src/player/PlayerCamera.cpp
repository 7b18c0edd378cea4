// The orbit of the player's camera: the look input turns a target, and the follow camera stays behind that.

#include <limits>

#include "engine/render/Camera.h"
#include "player/PlayerController.h"

namespace hop {
namespace {

constexpr float kLeastLookSquared = 0.01f;
constexpr float kFullTurn = 360;

}  // namespace

void PlayerController::InitCamera() {
    if (!_mainCamera && Camera::Main()) _mainCamera = &Camera::Main()->Object();
    _cameraAngleOverride = _cameraTarget->EulerAngles().x;
    if (_mainCamera) _cameraPosInit->SetPose(_mainCamera->Position(), _mainCamera->Rotation());
}

Quaternion PlayerController::ViewRotation() const {
    if (_mainCamera) return _mainCamera->Rotation();
    // A camera that came with the scene was not live yet when the player was created.
    return Camera::Main() ? Camera::Main()->Object().Rotation() : Quaternion();
}

void PlayerController::CameraRotation() {
    if (SquaredLength(LookInput) >= kLeastLookSquared && !_lockCameraPosition) {
        _cameraTargetYaw += LookInput.x;
        _cameraTargetPitch += LookInput.y;
    }
    _cameraTarget->SetRotation(Slerp(_cameraTarget->Rotation(), OrbitRotation(), SpeedRotate * Time::Delta()));
}

Quaternion PlayerController::OrbitRotation() {
    using Limits = std::numeric_limits<float>;
    _cameraTargetPitch = ClampAngle(_cameraTargetPitch, _bottomClamp, _topClamp);
    _cameraTargetYaw = ClampAngle(_cameraTargetYaw, Limits::lowest(), Limits::max());
    return Euler(_cameraTargetPitch + _cameraAngleOverride, _cameraTargetYaw, 0);
}

void PlayerController::ResetOrbit() {
    _cameraTargetPitch = 0;
    _cameraTargetYaw = _cameraPosInit->EulerAngles().y;
    // Come back elsewhere, the camera is behind the character at once rather than swing round from where it was.
    _cameraTarget->SetRotation(OrbitRotation());
}

float PlayerController::ClampAngle(float lfAngle, float lfMin, float lfMax) {
    if (lfAngle < -kFullTurn) lfAngle += kFullTurn;
    if (lfAngle > kFullTurn) lfAngle -= kFullTurn;
    return std::max(lfMin, std::min(lfAngle, lfMax));
}

}  // namespace hop
