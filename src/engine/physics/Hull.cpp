/*
 * Builds a convex body out of points with Bullet's hull computer and finds the place on it nearest
 * to a point. The constructor keeps the corners for Bullet and the faces, with their normals, for
 * NearestTo. That measures a point's height above each face: if all are negative the point is
 * inside, otherwise the nearest place on a face in front of it counts.
 */
#include "engine/physics/Hull.h"

#include <limits>

#include <LinearMath/btConvexHullComputer.h>

namespace hop {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

Vector3 NormalOf(const std::vector<Vector3>& corners) {
    Vector3 area;
    // Sums a fan of triangles from the first corner, so faces with more than three corners work
    // too.
    for (size_t i = 2; i < corners.size(); ++i) area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    // A face without area gets a zero normal instead of a division by zero, and the constructor
    // drops it.
    return area / std::max(Length(area), std::numeric_limits<float>::min());
}

float HeightAbove(const Hull::Face& face, Vector3 point) {
    return Dot(point - face.Corners[0], face.Normal);
}

/// For a point in front of the face.
Nearest NearestOnFace(const Hull::Face& face, Vector3 point) {
    Nearest onRim{kFar};
    Vector3 from = face.Corners.back();
    for (const Vector3& to : face.Corners) {
        const Vector3 edge = to - from;
        // Negative means that the point lies beyond this edge. For the unit square facing z, (2,
        // 0.5, 1) is beyond the edge at x = 1: its foot is (1, 0.5, 0) and the gap 1.41.
        if (Dot(Cross(edge, point - from), face.Normal) < 0) {
            const Vector3 foot = Lerp(from, to, Ratio(Dot(point - from, edge), SquaredLength(edge)));
            const float gap = Distance(foot, point);
            if (gap < onRim.Gap) onRim = {gap, gap > 0 ? (point - foot) / gap : face.Normal, foot};
        }
        from = to;
    }
    if (onRim.Gap < kFar) return onRim;
    const float height = HeightAbove(face, point);
    return {height, face.Normal, point - face.Normal * height};
}

}  // namespace

Hull::Hull(std::span<const Vector3> points) {
    // Below, the address of the first point is taken, so there has to be one.
    if (points.empty()) return;
    btConvexHullComputer hull;
    hull.compute(&points[0].x, sizeof(Vector3), static_cast<int>(points.size()), 0, 0);
    // Its own vertices are rounded, which would open seams between neighbours.
    const auto corner = [&](int index) { return points[hull.original_vertex_index[index]]; };

    for (int i = 0; i < hull.vertices.size(); ++i) _corners.emplace_back(corner(i), 0);
    for (int i = 0; i < hull.faces.size(); ++i) {
        Face face;
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[i]];
        const btConvexHullComputer::Edge* edge = first;
        do {
            face.Corners.push_back(corner(edge->getTargetVertex()));
            edge = edge->getNextEdgeOfFace();
        } while (edge != first);
        face.Normal = NormalOf(face.Corners);
        if (!IsZero(face.Normal)) _faces.push_back(std::move(face));
    }
}

Nearest Hull::NearestTo(Vector3 point) const {
    Nearest outside{kFar};
    Nearest inside{-kFar};
    for (const Face& face : _faces) {
        const float height = HeightAbove(face, point);
        // The greatest height belongs to the face nearest from within. In a cube of half size 1, x
        // = 0.7 gives -0.3 for the near side and -1.7 for the far one.
        if (height > inside.Gap) inside = {height, face.Normal, point - face.Normal * height};
        // No point of a face is nearer than its plane, so a face whose plane is no closer than the
        // best gap is skipped.
        if (height <= 0 || height >= outside.Gap) continue;
        if (const Nearest onFace = NearestOnFace(face, point); onFace.Gap < outside.Gap) outside = onFace;
    }
    // Without faces the gap stays at kFar.
    return inside.Gap > 0 || _faces.empty() ? outside : inside;
}

}  // namespace hop
