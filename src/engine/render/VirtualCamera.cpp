#include "engine/render/VirtualCamera.h"

#include "engine/base/PerRun.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Sight.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

/// A target that moves farther than this in one frame has been teleported.
constexpr float kTeleport = 5;
/// Falling fast must not take the target off the screen.
constexpr float kLongestLag = 1.5f;
constexpr float kLensRadius = 0.3f;
/// The boom is never shorter, so that the camera stays out of the subject's head and shows its body. Where what stands
/// behind leaves less room, the camera stays beyond it, and it is drawn see-through.
constexpr float kShortestBoom = 3.2f;
constexpr float kBackingOutTime = 0.25f;
/// A boom this share of the distance long leaves room to see.
constexpr float kRoomyShare = 0.7f;
/// Rising over what stands behind is tried in steps of so many degrees, up to the highest pitch.
constexpr float kLiftStep = 6;
constexpr float kHighestPitch = 78;
/// A higher boom is chosen over a lower only when it is this much longer.
constexpr float kWorthLifting = 0.5f;
constexpr float kSettlingTime = 0.5f;
/// Where the subject's body must be in sight of the camera, as shares of its height: near its feet, so that a rim that
/// it stands below does not hide most of it, and below its middle.
constexpr std::array kSeenHeights{0.1f, 0.45f};
/// The lines of sight end this short of the body, so that the ground that it stands on does not hide it.
constexpr float kShortOfBody = 0.3f;
/// The lines of sight are this thick, so that the lip of a mesh beyond its collider, as a lawn's edge, hides as it
/// does.
constexpr float kSightRadius = 0.15f;
/// Colliders narrower than this are posts and crates, which the camera looks past, seeing through them.
constexpr float kNarrowest = 2;
/// The subject's body is kept this many degrees inside the top and the bottom of the frame.
constexpr float kFrameMargin = 6;
/// The look never pitches lower than this, in degrees below the horizon.
constexpr float kSteepestLook = 85;
/// The shake at a gain of 1, in degrees.
constexpr float kShakeAngle = 1.6f;

/// Degrees below the horizon.
float PitchOf(Quaternion heading) {
    return -std::asin(std::clamp((heading * kForward).y, -1.f, 1.f)) * kRadiansToDegrees;
}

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

void VirtualCamera::KeepInSight(Sight& sight) const {
    sight.Keep(nullptr, 0);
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
    schema.Field("subject", &ChaseCamera::_subject);
    schema.Field("subjectHeight", &ChaseCamera::_subjectHeight);
}

void ChaseCamera::OnEnable() {
    VirtualCamera::OnEnable();
    _isTracking = false;
}

Viewpoint ChaseCamera::Aim() {
    if (!Follow) return VirtualCamera::Aim();
    const bool isFollowing = Track(Vector3(Follow->DrawnMatrix()[3]) + _offset);

    const Quaternion heading = Heading();
    // It rises at once, since a boom that has to catch up is pulled in meanwhile, and settles back slowly.
    const float lift = WantedLift(heading);
    _lift = isFollowing && lift < _lift ? Lerp(_lift, lift, CatchUpShare(kSettlingTime)) : lift;
    // Over the top, it would look away from its subject.
    const Quaternion raised = heading * About(kRight, std::min(_lift, kHighestPitch - PitchOf(heading)));
    const Vector3 back = raised * -kForward;
    const float free = FreeDistance(back);
    _reach = std::max(std::min(free, Lerp(_reach, free, CatchUpShare(kBackingOutTime))), kShortestBoom);
    const Vector3 eye = _pivot + back * _reach;
    _isHemmedIn = free < kShortestBoom || !SeesSubjectFrom(eye);
    return {eye, Framed(eye, raised), _fieldOfView};
}

Quaternion ChaseCamera::Framed(Vector3 eye, Quaternion look) const {
    if (!_subject) return look;
    // Degrees below the middle of the frame.
    const auto below = [&](Vector3 point) {
        const Vector3 seen = Inverse(look) * (point - eye);
        return std::atan2(-seen.y, std::max(seen.z, 1e-3f)) * kRadiansToDegrees;
    };
    const Vector3 feet = _subject->DrawnMatrix()[3];
    const float edge = _fieldOfView / 2 - kFrameMargin;
    const float feetBelow = below(feet);
    const float headBelow = below(feet + kUp * _subjectHeight);
    // As far as brings the feet into the frame, but not the head out of its top, nor the look over the vertical.
    const float down = std::min({feetBelow - edge, headBelow + edge, kSteepestLook - PitchOf(look)});
    return down > 0 ? look * About(kRight, down) : look;
}

void ChaseCamera::KeepInSight(Sight& sight) const {
    sight.Keep(_subject, _subjectHeight, _obstacles, _isHemmedIn);
}

bool ChaseCamera::Track(Vector3 target) {
    const bool isFollowing = _isTracking && Distance(_lastTarget, target) <= kTeleport;
    if (!isFollowing) {
        _pivot = target;
        _reach = _distance;
    }
    _isTracking = true;
    _lastTarget = target;
    for (int axis = 0; axis < 3; ++axis) _pivot[axis] = Lerp(_pivot[axis], target[axis], CatchUpShare(_damping[axis]));
    _pivot = target + ClampLength(_pivot - target, kLongestLag);
    return isFollowing;
}

float ChaseCamera::WantedLift(Quaternion heading) const {
    const float pitch = PitchOf(heading);
    float best = 0;
    std::pair<bool, float> bestView{false, 0};
    for (float lift = 0; lift == 0 || pitch + lift <= kHighestPitch; lift += kLiftStep) {
        const Vector3 back = heading * About(kRight, lift) * -kForward;
        const float free = FreeDistance(back);
        const bool seesSubject = SeesSubjectFrom(_pivot + back * free);
        if (seesSubject && free >= kRoomyShare * _distance) return lift;
        if (std::pair(seesSubject, free - kWorthLifting) > bestView)
            std::tie(best, bestView) = std::pair(lift, std::pair(seesSubject, free));
    }
    return best;
}

bool ChaseCamera::SeesSubjectFrom(Vector3 eye) const {
    if (!_subject) return true;
    const Vector3 feet = _subject->DrawnMatrix()[3];
    return std::ranges::none_of(kSeenHeights, [&](float share) {
        const Vector3 body = feet + kUp * (_subjectHeight * share);
        const float reach = Distance(eye, body) - kShortOfBody - kSightRadius;
        return Physics::SphereCast(eye, kSightRadius, body - eye, reach, _obstacles, Triggers::Ignore, kNarrowest)
            .has_value();
    });
}

float ChaseCamera::FreeDistance(Vector3 direction) const {
    // A sphere does not see a wall that it touches from the start; the ray does.
    const auto swept =
        Physics::SphereCast(_pivot, kLensRadius, direction, _distance, _obstacles, Triggers::Ignore, kNarrowest);
    const auto struck = Physics::Raycast(_pivot, direction, _distance, _obstacles, Triggers::Ignore, kNarrowest);
    const float free =
        std::min(swept ? swept->Distance : _distance, struck ? struck->Distance - kLensRadius : _distance);
    return std::max(free, 0.f);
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
