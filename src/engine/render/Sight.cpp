#include "engine/render/Sight.h"

#include "engine/physics/Collider.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

/// What is larger than this may be ground or a wall rather than scenery.
constexpr float kLargestScenery = 3.5f;
/// Colliders narrower than this, along x and along z, are posts that the camera looks past (as `ChaseCamera`).
constexpr float kNarrowest = 2;
/// How far a mesh may reach out of its collider, and still be held off by the camera with it. A roof that rises above
/// the walls' collider is not.
constexpr float kBeyondCollider = 0.3f;
/// The share of its opacity that scenery keeps while it stands in the way: enough to tell where it is.
constexpr float kKeptInWay = 0.2f;
constexpr float kFadingOutTime = 0.1f;
constexpr float kFadingInTime = 0.35f;
/// The lines of sight are this thick, so that what hides an edge of the body fades too, and begins to before it does.
constexpr float kSightRadius = 0.5f;
/// They end this far before the body's middle, so that what stands behind it or touches it stays.
constexpr float kBodyDepth = 0.4f;
/// How far above the feet the top of what the character stands on may reach, as a step or the rim of a pad.
constexpr float kUnderFoot = 0.35f;
/// Heights on the body, as shares of it, that the eye must see.
constexpr std::array kBodyHeights{0.15f, 0.55f, 0.95f};

float SquaredDistanceToSegment(Vector3 point, Vector3 from, Vector3 to) {
    const Vector3 along = to - from;
    const float t = Clamp01(Ratio(Dot(point - from, along), Dot(along, along)));
    return SquaredLength(from + along * t - point);
}

/// Whether the segment passes through the box of half size `half` about the origin.
bool Crosses(Vector3 from, Vector3 to, Vector3 half) {
    const Vector3 along = to - from;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < 1e-6f) {
            if (std::abs(from[axis]) > half[axis]) return false;
            continue;
        }
        const float a = (-half[axis] - from[axis]) / along[axis];
        const float b = (half[axis] - from[axis]) / along[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

}  // namespace

void Sight::Keep(SceneObject* subject, float height, LayerMask obstacles, bool isHemmedIn) {
    _subject = subject;
    _height = height;
    _obstacles = obstacles;
    _isHemmedIn = isHemmedIn;
}

SceneObject* Sight::Subject() const {
    SceneObject* subject = _subject.Get();
    return subject && subject->IsActive() ? subject : nullptr;
}

Vector3 Sight::Head() const {
    const SceneObject* subject = Subject();
    return subject ? Vector3(subject->DrawnMatrix()[3]) + kUp * _height : Vector3();
}

void Sight::LookFrom(Vector3 eye) {
    const float now = Time::RealNow();
    _step = std::clamp(now - _lastLook, 0.f, 0.1f);
    _lastLook = now;
    ++_drawing;
    std::erase_if(_fadings, [this](const Fading& fading) { return fading.Drawing < _drawing - 1; });

    _eye = eye;
    _isLooking = Subject() != nullptr;
    const Vector3 feet = Head() - kUp * _height;
    _feetHeight = feet.y;
    for (size_t i = 0; i < _body.size(); ++i) {
        const Vector3 point = feet + kUp * (_height * kBodyHeights[i]);
        _body[i] = point - ClampLength(point - eye, kBodyDepth);
    }
}

bool Sight::IsNearSight(Vector4 sphere) const {
    if (!_isLooking) return false;
    const float reach = sphere.w + kSightRadius;
    return std::ranges::any_of(
        _body, [&](Vector3 point) { return SquaredDistanceToSegment(Vector3(sphere), _eye, point) <= reach * reach; });
}

float Sight::OpacityOfPassing(Vector4 sphere) const {
    return IsNearSight(sphere) ? kKeptInWay : 1;
}

bool Sight::Concerns(const void* thing, Vector4 sphere) const {
    return IsNearSight(sphere) || std::ranges::find(_fadings, thing, &Fading::Thing) != _fadings.end();
}

bool Sight::IsInWay(const SceneObject& object, Vector4 sphere, const Matrix4& box, bool isRing) const {
    const SceneObject* subject = Subject();
    if (!subject || !IsNearSight(sphere) || object.IsWithin(*subject)) return false;
    if (sphere.w > kLargestScenery && !isRing && !_isHemmedIn && IsKeptClear(object, box)) return false;

    // In the box's own space, where it is a cube of side 1 and the lines of sight are thickened by as much.
    if (std::abs(glm::determinant(box)) < 1e-9f) return false;
    const Matrix4 toBox = glm::inverse(box);
    // What stands under the feet, a pad or a step seen from above, is ground: it hides no part of the body.
    const float top = box[3].y + 0.5f * (std::abs(box[0].y) + std::abs(box[1].y) + std::abs(box[2].y));
    if (top <= _feetHeight + kUnderFoot && _eye.y > _feetHeight) return false;

    const Vector3 stretch{Length(box[0]), Length(box[1]), Length(box[2])};
    const Vector3 half = 0.5f + kSightRadius / glm::max(stretch, 1e-3f);
    const Vector3 eye = toBox * Vector4(_eye, 1);
    return std::ranges::any_of(_body, [&](Vector3 point) { return Crosses(eye, toBox * Vector4(point, 1), half); });
}

bool Sight::IsKeptClear(const SceneObject& object, const Matrix4& box) const {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const Collider* collider = at->Get<Collider>();
        if (!collider || collider->IsTrigger()) continue;
        const Bounds held = collider->Bounds().Grown(kBeyondCollider);
        const Vector3 reach =
            0.5f * (glm::abs(Vector3(box[0])) + glm::abs(Vector3(box[1])) + glm::abs(Vector3(box[2])));
        const Vector3 beyond = glm::abs(Vector3(box[3]) - held.Center) + reach - held.Extents;
        return _obstacles.Contains(at->Layer()) && std::max(held.Extents.x, held.Extents.z) * 2 >= kNarrowest &&
               std::max({beyond.x, beyond.y, beyond.z}) <= 0;
    }
    return false;
}

float Sight::OpacityOf(const void* thing, const SceneObject& object, Vector4 sphere, const Matrix4& box, bool isRing) {
    const bool isInWay = IsInWay(object, sphere, box, isRing);
    auto fading = std::ranges::find(_fadings, thing, &Fading::Thing);
    if (fading == _fadings.end()) {
        if (!isInWay) return 1;
        fading = _fadings.insert(fading, {thing, 1, _drawing - 1});
    }
    if (fading->Drawing == _drawing) return fading->Opacity;

    fading->Drawing = _drawing;
    const float goal = isInWay ? kKeptInWay : 1;
    const float time = isInWay ? kFadingOutTime : kFadingInTime;
    fading->Opacity += std::clamp(goal - fading->Opacity, -_step / time, _step / time);
    const float opacity = fading->Opacity;
    if (opacity >= 1) _fadings.erase(fading);
    return opacity;
}

}  // namespace hop
