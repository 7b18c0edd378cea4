#pragma once

#include <span>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace hop {

/// How a line lies on the ground beneath it, as the way that a walker takes: along the ground, and over a gap or up a
/// step in an arc, as a jump goes. Only its drawing lies so; the points that are set stay as they are.
struct Drape {
    static void Describe(Schema<Drape>& schema);

    LayerMask Ground;  ///< What it lies on, where no narrower than a post. None leaves the line straight.
    float Arc = 1.4f;  ///< How high it rises over a gap.
};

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
    /// Those points, or the line laid through them along the ground when it is draped. They are only pictures, worked
    /// out after the frame: nothing but drawing may depend on them.
    std::span<const Vector3> DrawnPositions() const { return _drawn.empty() ? Positions() : _drawn; }

    float Width() const { return _width; }
    /// It narrows and fades towards its first point.
    bool HasTail() const { return _hasTail; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    std::vector<Vector3> _points;
    float _width = 0.2f;
    bool _hasTail = false;

private:
    Drape _drape;
    std::vector<Vector3> _drawn;
    std::vector<Vector3> _laidThrough;  ///< The points that `_drawn` was laid through.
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
