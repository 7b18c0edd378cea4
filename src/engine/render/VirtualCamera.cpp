#include "engine/render/VirtualCamera.h"

#include "engine/base/PerRun.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraRig.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

/// A target that moves farther than this in one frame has been teleported.
constexpr float kTeleport = 5;
/// Falling fast must not take the target off the screen.
constexpr float kLongestLag = 1.5f;
constexpr float kLensRadius = 0.3f;
constexpr float kLeastDistance = 0.8f;
constexpr float kBackingOutTime = 0.25f;
/// The shake at a gain of 1, in degrees.
constexpr float kShakeAngle = 1.6f;

/// The part of a gap that closes in this frame.
float CatchUpShare(float lagTime) {
    return lagTime > 0 ? 1 - std::exp(-Time::Delta() / lagTime) : 1;
}

}  // namespace

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
    schema.Field("priority", &VirtualCamera::Priority);
    schema.Field("blendTime", &VirtualCamera::BlendTime);
    schema.Field("follow", &VirtualCamera::Follow);
    schema.Field("lookAt", &VirtualCamera::LookAt);
    schema.Field("fieldOfView", &VirtualCamera::_fieldOfView);
}

void VirtualCamera::OnEnable() {
    PerRun<CameraRig>().Add(*this);
}

void VirtualCamera::OnDisable() {
    PerRun<CameraRig>().Remove(*this);
}

Viewpoint VirtualCamera::Aim() {
    const Vector3 position = Object().DrawnMatrix()[3];
    const Quaternion rotation =
        LookAt ? LookRotation(Vector3(LookAt->DrawnMatrix()[3]) - position) : Object().Rotation();
    return {position, rotation, _fieldOfView};
}

void ChaseCamera::Describe(Schema<ChaseCamera>& schema) {
    schema.Extends<VirtualCamera>();
    schema.Field("distance", &ChaseCamera::_distance);
    schema.Field("offset", &ChaseCamera::_offset);
    schema.Field("damping", &ChaseCamera::_damping);
    schema.Field("obstacles", &ChaseCamera::_obstacles);
}

void ChaseCamera::OnEnable() {
    VirtualCamera::OnEnable();
    _isTracking = false;
}

Viewpoint ChaseCamera::Aim() {
    if (!Follow) return VirtualCamera::Aim();
    Track(Vector3(Follow->DrawnMatrix()[3]) + _offset);

    const Quaternion heading = Heading();
    const Vector3 back = heading * -kForward;
    const float free = FreeDistance(back);
    _reach = std::min(free, Lerp(_reach, free, CatchUpShare(kBackingOutTime)));
    return {_pivot + back * _reach, heading, _fieldOfView};
}

void ChaseCamera::Track(Vector3 target) {
    if (!_isTracking || Distance(_lastTarget, target) > kTeleport) {
        _pivot = target;
        _reach = _distance;
    }
    _isTracking = true;
    _lastTarget = target;
    for (int axis = 0; axis < 3; ++axis) _pivot[axis] = Lerp(_pivot[axis], target[axis], CatchUpShare(_damping[axis]));
    _pivot = target + ClampLength(_pivot - target, kLongestLag);
}

float ChaseCamera::FreeDistance(Vector3 direction) const {
    // A sphere does not see a wall that it touches from the start; the ray does.
    const auto swept = Physics::SphereCast(_pivot, kLensRadius, direction, _distance, _obstacles, Triggers::Ignore);
    const auto struck = Physics::Raycast(_pivot, direction, _distance, _obstacles, Triggers::Ignore);
    const float free =
        std::min(swept ? swept->Distance : _distance, struck ? struck->Distance - kLensRadius : _distance);
    return std::max(free, kLeastDistance);
}

void FreeLookCamera::Describe(Schema<FreeLookCamera>& schema) {
    schema.Extends<ChaseCamera>();
    schema.Field("xAxis", &FreeLookCamera::_xAxis);
    schema.Field("yAxis", &FreeLookCamera::_yAxis);
    schema.Field("pitchRange", &FreeLookCamera::_pitchRange);
}

Quaternion FreeLookCamera::Heading() const {
    return Euler(Lerp(_pitchRange.x, _pitchRange.y, _yAxis), _xAxis, 0);
}

void CameraNoise::Describe(Schema<CameraNoise>& schema) {
    schema.Field("amplitudeGain", &CameraNoise::AmplitudeGain);
    schema.Field("frequencyGain", &CameraNoise::FrequencyGain);
}

Quaternion CameraNoise::Shake() const {
    const float t = Time::Now() * FrequencyGain;
    const auto wobble = [t](float slow, float fast) { return 0.65f * std::sin(t * slow) + 0.35f * std::sin(t * fast); };
    return Euler(Vector3{wobble(47, 83), wobble(37, 71), wobble(29, 61) / 2} * (AmplitudeGain * kShakeAngle));
}

}  // namespace hop
