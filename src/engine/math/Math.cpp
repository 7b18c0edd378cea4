/*
 * Holds the longer angle, rotation and integer helpers. Angles come in and go out as degrees, with
 * radians used only around the trigonometric calls. Several functions give a fixed answer for a
 * zero length or direction, where a plain division would yield NaN.
 */
#include "engine/math/Math.h"

#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace hop {
namespace {

// -90 becomes 270, while -0.0005 becomes 0.
float Degrees360(float radians) {
    const float degrees = radians * kRadiansToDegrees;
    // Rounding must not turn "level" into 359.99.
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return Clamp01(Ratio(value - from, to - from));
}

float Repeat(float value, float length) {
    // `floor` rounds down, so negative values wrap upwards: -30 in 360 gives -30 + 360 = 330. The
    // clamp catches rounding that lands just outside the range.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    // The target is restated as the nearest turn from `from`: 350 to 10 heads for 370, so the
    // result can leave 0..360.
    const float target = from + DeltaAngle(from, to);
    const float offset = from - target;
    // This is the spring's exact solution over `deltaTime`, not a small-step estimate, so long
    // frames stay stable.
    const float drift = (velocity + offset * frequency) * deltaTime;
    velocity = (velocity - drift * frequency) * decay;
    return target + (offset + drift) * decay;
}

int SaturatingAdd(int a, int b) {
    return ToInt(static_cast<double>(a) + b);
}

int SaturatingMultiply(int a, int b) {
    return ToInt(static_cast<double>(a) * b);
}

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // The clamp must come before the cast, because casting a double beyond int's range is
    // undefined. NaN would pass through the clamp, so it is handled first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    return v - unit * Dot(v, unit);
}

float Angle(Vector3 a, Vector3 b) {
    const float lengths = Length(a) * Length(b);
    // Rounding can push the cosine just past 1, where `acos` gives NaN.
    return lengths < 1e-15f ? 0 : std::acos(std::clamp(Dot(a, b) / lengths, -1.f, 1.f)) * kRadiansToDegrees;
}

float Yaw(Vector3 direction) {
    return std::atan2(direction.x, direction.z) * kRadiansToDegrees;
}

Quaternion Euler(Vector3 angles) {
    const Quaternion yaw = About(kUp, angles.y);
    if (angles.x == 0 && angles.z == 0) return yaw;
    return yaw * About(kRight, angles.x) * About(kForward, angles.z);
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The matrix's columns are the turned right, up and forward axes. Looking 30 down, forward.y
    // is -0.5 and `level` is 0.866, which gives a pitch of 30.
    const Vector3 forward = axes[2];
    const float level = Length(Flat(forward));
    const float pitch = Degrees360(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-4f) return {pitch, Degrees360(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, Degrees360(std::atan2(forward.x, forward.z)), Degrees360(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    return IsZero(axis) ? Quaternion() : About(Normalized(axis), angle);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (IsZero(z)) return {};
    Vector3 x = Normalized(Cross(up, z));
    // When `forward` runs along `up` their cross product vanishes, so the sideways axis is taken
    // from a world axis that `forward` is not close to.
    if (IsZero(x)) x = Normalized(ProjectOnPlane(std::abs(z.x) < 0.9f ? kRight : kForward, z));
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same turn. Flipping the sign on a negative dot product
    // blends towards the nearer of the two.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
    const float angle = Angle(from, to);
    // With 90 between them and a `maxAngle` of 30, this goes a third of the way.
    return angle <= maxAngle ? to : Slerp(from, to, Ratio(maxAngle, angle));
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // `abs` picks the shorter way round, keeping the result in 0..180, and `atan2` stays exact for
    // tiny angles, where `acos` would not.
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace hop
