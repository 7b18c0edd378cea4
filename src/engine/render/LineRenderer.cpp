#include "engine/render/LineRenderer.h"

#include "engine/base/PerRun.h"
#include "engine/render/RenderScene.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

constexpr size_t kMostTrailPoints = 32;
constexpr float kTrailSpacing = 0.15f;
/// A longer step than this is a teleport, which leaves no trail.
constexpr float kLongestTrailStep = 8;

}  // namespace

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Extends<Renderer>();
    schema.Field("points", &LineRenderer::_points);
    schema.Field("width", &LineRenderer::_width);
}

void LineRenderer::SetPosition(int index, Vector3 point) {
    if (index >= 0 && index < PositionCount()) _points[index] = point;
}

void LineRenderer::OnEnable() {
    PerRun<RenderScene>().Lines.push_back(this);
}

void LineRenderer::OnDisable() {
    std::erase(PerRun<RenderScene>().Lines, this);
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
    if (!_points.empty() && Distance(_points.back(), head) < kTrailSpacing) return;
    _points.push_back(head);
    _births.push_back(Time::Now());
}

}  // namespace hop
