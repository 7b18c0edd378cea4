#pragma once

#include <span>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace hop {

/// A ribbon through points in the world, turned towards the camera. A pattern runs along it.
class LineRenderer : public Renderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    int PositionCount() const { return static_cast<int>(_points.size()); }
    void SetPositionCount(int count) { _points.resize(std::max(count, 0)); }
    /// An index outside the line is ignored.
    void SetPosition(int index, Vector3 point);
    void SetPositions(std::span<const Vector3> points) { _points.assign(points.begin(), points.end()); }
    std::span<const Vector3> Positions() const { return _points; }

    float Width() const { return _width; }
    /// It narrows and fades towards its first point.
    bool HasTail() const { return _hasTail; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Vector3> _points;
    float _width = 0.2f;
    bool _hasTail = false;
};

/// A line that its object leaves behind as it moves.
class TrailRenderer : public LineRenderer {
public:
    static void Describe(Schema<TrailRenderer>& schema);

private:
    void OnEnable() override;
    void OnAfterFrame() override;

    float _time = 0.3f;  ///< Seconds that a point lasts.
    std::vector<float> _births;
};

}  // namespace hop
