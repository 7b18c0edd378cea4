#include "engine/render/LineRenderer.h"

#include "engine/base/PerRun.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderScene.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

constexpr size_t kMostTrailPoints = 32;
constexpr float kTrailSpacing = 0.15f;
/// A longer step than this is a teleport, which leaves no trail.
constexpr float kLongestTrailStep = 8;

/// How far apart a draped line feels for the ground, and how high it lies on it.
constexpr float kDrapeStep = 0.5f;
constexpr int kMostDrapeSteps = 160;
constexpr float kDrapeLift = 0.12f;
/// The ends of a line held up to this far over the ground are laid on it.
constexpr float kEndReach = 3;
/// Ground this far below both ends of a stretch is the floor of a gap, which the line jumps.
constexpr float kGapDepth = 1.5f;
/// A rise of more than this is climbed in a jump too.
constexpr float kHighestStep = 0.5f;
constexpr int kArcPoints = 8;
/// Posts and trunks that the line passes by.
constexpr float kNarrowest = 1;
/// A draped line is laid again once one of its points has moved this far.
constexpr float kRelayDistance = 0.3f;

Vector3 OnGround(Vector3 end, LayerMask ground) {
    const auto hit = Physics::Raycast(end, -kUp, kEndReach, ground, Triggers::Ignore, kNarrowest);
    return hit ? hit->Point : end;
}

void AddArc(Vector3 from, Vector3 to, float arc, std::vector<Vector3>& points) {
    const float height = arc + std::max(to.y - from.y, 0.f) * 0.5f;
    for (int i = 1; i <= kArcPoints; ++i) {
        const float t = static_cast<float>(i) / kArcPoints;
        points.push_back(Lerp(from, to, t) + kUp * (4 * height * t * (1 - t)));
    }
}

/// Lays the stretch from one point of the ground to another after `from`, which `points` already ends with.
void AddStretch(Vector3 from, Vector3 to, const Drape& drape, std::vector<Vector3>& points) {
    const float length = Length(Flat(to - from));
    const int steps = std::clamp(ToInt(std::ceil(length / kDrapeStep)), 1, kMostDrapeSteps);
    const float top = std::max(from.y, to.y) + 3;
    const float lowest = std::min(from.y, to.y) - kGapDepth;

    Vector3 last = points.back();
    bool isOverGap = false;
    for (int i = 1; i <= steps; ++i) {
        Vector3 spot = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        if (i < steps) {
            const auto hit =
                Physics::Raycast({spot.x, top, spot.z}, -kUp, top - lowest, drape.Ground, Triggers::Ignore, kNarrowest);
            if (!hit) {
                isOverGap = true;
                continue;
            }
            spot.y = hit->Point.y;
        }
        const Vector3 point = spot + kUp * kDrapeLift;
        if (isOverGap || point.y - last.y > kHighestStep) {
            AddArc(last, point, drape.Arc, points);
        } else {
            points.push_back(point);
        }
        last = point;
        isOverGap = false;
    }
}

bool HasMoved(std::span<const Vector3> points, std::span<const Vector3> before) {
    if (points.size() != before.size()) return true;
    for (size_t i = 0; i < points.size(); ++i) {
        if (Distance(points[i], before[i]) >= kRelayDistance) return true;
    }
    return false;
}

}  // namespace

void Drape::Describe(Schema<Drape>& schema) {
    schema.Field("ground", &Drape::Ground);
    schema.Field("arc", &Drape::Arc);
}

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Extends<Renderer>();
    schema.Field("points", &LineRenderer::_points);
    schema.Field("width", &LineRenderer::_width);
    schema.Field("drape", &LineRenderer::_drape);
}

void LineRenderer::SetPosition(int index, Vector3 point) {
    if (index >= 0 && index < PositionCount()) _points[index] = point;
}

void LineRenderer::OnEnable() {
    PerRun<RenderScene>().Lines.push_back(this);
    _drawn.clear();
    _laidThrough.clear();
}

void LineRenderer::OnDisable() {
    std::erase(PerRun<RenderScene>().Lines, this);
}

void LineRenderer::OnAfterFrame() {
    if (_drape.Ground.Bits == 0 || _points.size() < 2) {
        _drawn.clear();
        return;
    }
    if (!_drawn.empty() && !HasMoved(_points, _laidThrough)) return;
    _laidThrough = _points;
    _drawn.clear();
    Vector3 from = OnGround(_points[0], _drape.Ground);
    _drawn.push_back(from + kUp * kDrapeLift);
    for (size_t i = 1; i < _points.size(); ++i) {
        const Vector3 to = OnGround(_points[i], _drape.Ground);
        AddStretch(from, to, _drape, _drawn);
        from = to;
    }
}

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
    schema.Extends<LineRenderer>();
    schema.Field("time", &TrailRenderer::_time);
}

void TrailRenderer::OnEnable() {
    LineRenderer::OnEnable();
    _hasTail = true;
    _points.clear();
    _births.clear();
    _points.reserve(kMostTrailPoints);
    _births.reserve(kMostTrailPoints);
}

void TrailRenderer::OnAfterFrame() {
    const Vector3 head = Object().DrawnMatrix()[3];
    const bool hasJumped = !_points.empty() && Distance(_points.back(), head) > kLongestTrailStep;
    while (!_births.empty() && (hasJumped || _births.size() == kMostTrailPoints || Time::Now() - _births[0] > _time)) {
        _points.erase(_points.begin());
        _births.erase(_births.begin());
    }
    if (_points.empty() || Distance(_points.back(), head) >= kTrailSpacing) {
        _points.push_back(head);
        _births.push_back(Time::Now());
    }
    LineRenderer::OnAfterFrame();
}

}  // namespace hop
