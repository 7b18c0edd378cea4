#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// +X is right, +Y up, +Z forward. Angles are degrees. Interpolation factors clamp to 0..1.
// Vectors start as zero; quaternions and matrices as the identity.

namespace hop {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

inline float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// `part / whole`, or 0 for a whole of 0.
inline float Ratio(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}

/// `value` wrapped into 0..length.
float Repeat(float value, float length);

/// The shorter turn between two angles, -180..180.
float DeltaAngle(float from, float to);

/// One step of a critically damped spring that turns an angle onto its target in about `smoothTime`.
float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime);

/// Integer arithmetic that stops at the ends of the range instead of wrapping. `ToInt` drops the fraction.
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);
int ToInt(double value);

template <int N>
using Vector = glm::vec<N, float>;

template <int N>
float Dot(Vector<N> a, Vector<N> b) {
    return glm::dot(a, b);
}

template <int N>
float SquaredLength(Vector<N> v) {
    return Dot(v, v);
}

template <int N>
float Length(Vector<N> v) {
    return std::sqrt(SquaredLength(v));
}

template <int N>
float Distance(Vector<N> a, Vector<N> b) {
    return Length(b - a);
}

template <int N>
bool IsZero(Vector<N> v) {
    return SquaredLength(v) < 1e-10f;
}

/// Zero for a vector too short to have a direction.
template <int N>
Vector<N> Normalized(Vector<N> v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vector<N>();
}

template <int N>
Vector<N> ClampLength(Vector<N> v, float maxLength) {
    return SquaredLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

template <int N>
Vector<N> Lerp(Vector<N> from, Vector<N> to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// A straight step that lands exactly on the target when that is nearer than the step.
template <int N>
Vector<N> MoveTowards(Vector<N> from, Vector<N> to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

inline Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}

/// Without its vertical part.
inline Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);

/// 0..180; 0 when either has no direction.
float Angle(Vector3 a, Vector3 b);

/// The heading of a direction: 0 forward, 90 right.
float Yaw(Vector3 direction);

/// A turn about an axis of unit length. Most turns are small, or leave two of the three axes alone, and cost little.
inline Quaternion About(Vector3 axis, float angle) {
    // Up to here, in radians, three terms of their series give sine and cosine as exactly as a float holds them.
    constexpr float kSmallAngle = 0.1f;
    if (angle == 0) return {};
    const float half = angle * (kDegreesToRadians / 2);
    if (std::abs(half) > kSmallAngle) return {std::cos(half), axis * std::sin(half)};
    const float square = half * half;
    return {1 - square * (1.f / 2 - square * (1.f / 24)),
            axis * (half * (1 - square * (1.f / 6 - square * (1.f / 120))))};
}

/// Turns about Z, then X, then Y. Positive pitch (x) looks down.
Quaternion Euler(Vector3 angles);
inline Quaternion Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}

/// Each in 0..360.
Vector3 EulerAngles(Quaternion rotation);

Quaternion AngleAxis(float angle, Vector3 axis);

/// Turns +Z onto `forward`. The identity for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

inline Quaternion Inverse(Quaternion rotation) {
    return {rotation.w, -rotation.x, -rotation.y, -rotation.z};
}

/// Both go the shorter way: `Slerp` at an even pace, `Lerp` straight and normalised.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);
float Angle(Quaternion a, Quaternion b);

/// Scales, then turns, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace hop
