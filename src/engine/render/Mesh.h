#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Shape.h"

namespace hop {

/// A shape before it has measures. A point stands at its anchor on the shape's core, moved out along `Rim` by the
/// corner radius and along `Normal` by the edge radius; so one mesh serves every size and keeps its roundings true.
struct Mesh {
    struct Point {
        Vector3 Anchor;  ///< -1..1 on each axis.
        Vector3 Rim;
        Vector3 Normal;
    };

    std::vector<Point> Points;
    /// Clockwise, seen from outside.
    std::vector<std::array<uint16_t, 3>> Triangles;
    /// For each triangle, the one across the edge that starts at each of its corners; itself at an open edge.
    std::vector<std::array<uint16_t, 3>> Neighbours;
    size_t LidTriangles = 0;  ///< So many of the last triangles make up its flat top.
    bool IsRounded = false;   ///< Otherwise it is only stretched to its size.
};

/// From 0, for a few pixels, up to this, for what fills the screen.
inline constexpr int kFinestDetail = 5;

/// Built when it is first asked for, and kept for the run. A sharp cylinder has no rounded rim, and from a half to a
/// third of the triangles; other shapes are the same either way.
const Mesh& SharedMesh(Shape shape, int detail, bool isSharp = false);

/// The coarsest detail that still looks smooth at this magnification.
int DetailFor(const Form& form, float pixelsPerUnit);
/// Whether the rounding of the edges is too thin to see at this magnification.
bool IsSharpAt(const Form& form, float pixelsPerUnit);

/// 0 for a shape that is only stretched to its size.
float EdgeRadius(const Form& form);
float CornerRadius(const Form& form);

/// Fits a mesh's points to the measures of a form.
class Fitting {
public:
    Fitting(const Mesh& mesh, const Form& form)
        : _edge(mesh.IsRounded ? EdgeRadius(form) : 0),
          _rim(mesh.IsRounded ? CornerRadius(form) - _edge : 0),
          _core(form.Size / 2.f - Vector3(_edge + _rim, _edge, _edge + _rim)),
          _squeeze(_edge > 0 ? Vector3(1) : 1.f / form.Size),
          _middleWidth((form.Taper.x + form.Taper.y) / 2),
          _widening((form.Taper.y - form.Taper.x) / form.Size.y),
          _lean(-_widening * (form.Size.x + form.Size.z) / 4) {}

    Vector3 Position(const Mesh::Point& point) const {
        const Vector3 at = point.Anchor * _core + point.Rim * _rim + point.Normal * _edge;
        const float width = _middleWidth + _widening * at.y;
        return {at.x * width, at.y, at.z * width};
    }

    Vector3 Normal(const Mesh::Point& point) const {
        Vector3 normal = point.Normal * _squeeze;
        if (_lean != 0) normal.y += _lean * Length(Flat(normal));
        return normal;
    }

private:
    float _edge;
    float _rim;
    Vector3 _core;
    Vector3 _squeeze;
    float _middleWidth;
    float _widening;
    float _lean;
};

}  // namespace hop
