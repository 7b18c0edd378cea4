/*
 * Builds the triangle meshes of the basic shapes when first asked for, and keeps them for the run.
 * Round and boxy shapes come from sweeping a side profile round a plan seen from above; the others
 * are put together from flat faces. Builder merges equal points and turns the triangles outwards.
 * A rounded mesh holds its rounding in the normals and rims of its points, not in their anchors.
 * The lid is sorted to the end before neighbours are found, since neighbours are triangle indices.
 */
#include "engine/render/Mesh.h"

#include <map>

#include "engine/base/PerRun.h"
#include "engine/math/Random.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

using Counts = std::array<int, kFinestDetail + 1>;
// These tables are indexed by detail, the coarsest first.
constexpr Counts kSides{6, 8, 12, 16, 24, 36};
constexpr Counts kBoxSteps{0, 1, 2, 2, 3, 3};
constexpr Counts kCornerSteps{1, 2, 3, 4, 5, 7};
constexpr Counts kRimSteps{1, 1, 1, 1, 2, 2};
constexpr Counts kArcSteps{1, 2, 3, 4, 5, 7};
constexpr Counts kTubeSides{3, 4, 5, 6, 8, 10};

/// A point of an outline, from the side (x outwards, y up) or from above (x, z).
struct Knot {
    // Neighbouring knots may share an anchor and differ in normal: that makes a hard edge, or a
    // strip of the rounding in a rounded mesh.
    Vector2 Anchor;
    // Need not have unit length, since Sweep normalises what it makes of it.
    Vector2 Normal;
};
using Outline = std::vector<Knot>;

/// The point of the unit circle so far round it, clockwise from the top.
Vector2 OnCircle(int step, int steps, float turns = 1, float start = 0) {
    // The start is counted in turns too: step 1 of 2 over a quarter turn from 0.25 is 0.375 turns,
    // or 135 degrees, at the lower right.
    const float angle = (start + turns * static_cast<float>(step) / static_cast<float>(steps)) * 2 * kPi;
    return {std::sin(angle), std::cos(angle)};
}

/// Where a point lies at some size or other: enough to tell which points meet, and which way a triangle faces.
Vector3 SamplePosition(const Mesh& mesh, const Mesh::Point& point) {
    // The quarter stands in for a radius. By anchors alone a torus would lose all its triangles,
    // as its whole profile has one anchor.
    return mesh.IsRounded ? point.Anchor + (point.Rim + point.Normal) / 4.f : point.Anchor;
}

/// Collects triangles: shares their equal points, drops empty ones, and turns the others outwards.
class Builder {
public:
    void Triangle(const Mesh::Point& a, const Mesh::Point& b, const Mesh::Point& c) {
        const Vector3 facing = Cross(Sample(b) - Sample(a), Sample(c) - Sample(a));
        if (Length(facing) < 1e-6f) return;
        // The points' normals decide which side is out, so callers may give the corners in either
        // order; swapping b and c turns the triangle over.
        const bool isOutward = Dot(facing, a.Normal + b.Normal + c.Normal) > 0;
        Result.Triangles.push_back({IndexOf(a), IndexOf(isOutward ? b : c), IndexOf(isOutward ? c : b)});
    }

    /// A flat, convex face that looks away from `inside`.
    void Face(std::initializer_list<Vector3> corners, Vector3 inside = {}) {
        const Vector3* at = corners.begin();
        Vector3 normal = Normalized(Cross(at[1] - at[0], at[2] - at[0]));
        // The first three corners set the normal, so they must not lie in one line, and `inside`
        // must not lie in the plane of the face, where this product is 0 and tells nothing.
        if (Dot(normal, at[0] - inside) < 0) normal = -normal;
        for (size_t i = 2; i < corners.size(); ++i) {
            Triangle({at[0], {}, normal}, {at[i - 1], {}, normal}, {at[i], {}, normal});
        }
    }

    /// Sweeps a profile round a plan, and closes the ends that face straight up or down.
    void Sweep(const Outline& profile, const Outline& plan, bool hasRim = false) {
        // A row is a knot of the profile and a column a knot of the plan. The plan's anchor is
        // scaled by the profile's distance from the axis, so a profile that starts at x = 0 closes
        // in a tip.
        const auto point = [&](size_t row, size_t column) {
            const Knot& side = profile[row];
            // The remainder joins the last column to the first, so a plan must not repeat its
            // first knot.
            const Vector2 anchor = plan[column % plan.size()].Anchor * side.Anchor.x;
            const Vector2 out = plan[column % plan.size()].Normal;
            return Mesh::Point{{anchor.x, side.Anchor.y, anchor.y},
                               hasRim ? Vector3(out.x, 0, out.y) : Vector3(),
                               Normalized(Vector3(out.x * side.Normal.x, side.Normal.y, out.y * side.Normal.x))};
        };
        for (size_t column = 0; column < plan.size(); ++column) {
            for (size_t row = 0; row + 1 < profile.size(); ++row) {
                Triangle(point(row, column), point(row, column + 1), point(row + 1, column + 1));
                Triangle(point(row, column), point(row + 1, column + 1), point(row + 1, column));
            }
            for (const size_t end : {size_t{0}, profile.size() - 1}) {
                // An end that looks sideways stays open. The tolerance lets in the foot of a half
                // circle, where the sine of half a turn is not quite 0.
                if (std::abs(profile[end].Normal.x) > 1e-3f) continue;
                // A fan from column 0. Its first and last triangles use that column twice, and
                // Triangle drops them as empty.
                Triangle(point(end, 0), point(end, column), point(end, column + 1));
            }
        }
    }

    // Set IsRounded before adding triangles: Sample reads it to judge which are empty and which
    // way they face.
    Mesh Result;

private:
    Vector3 Sample(const Mesh::Point& point) const { return SamplePosition(Result, point); }

    uint16_t IndexOf(const Mesh::Point& point) {
        // Normal and rim must match as well, so faces that meet at a hard edge keep points of
        // their own. The search is linear, but each stored mesh is built just once a run.
        const auto found = std::ranges::find_if(Result.Points, [&](const Mesh::Point& other) {
            return IsZero(other.Anchor - point.Anchor) && IsZero(other.Normal - point.Normal) &&
                   IsZero(other.Rim - point.Rim);
        });
        // Worked out before the push: for a new point `found` is the end, which is the very place
        // it then takes. Sixteen bits allow 65536 points at most.
        const auto index = static_cast<uint16_t>(found - Result.Points.begin());
        if (found == Result.Points.end()) Result.Points.push_back(point);
        return index;
    }
};

Outline Circle(int sides) {
    Outline plan;
    for (int i = 0; i < sides; ++i) plan.push_back({OnCircle(i, sides), OnCircle(i, sides)});
    return plan;
}

/// Adds a quarter circle round each of the corners, clockwise from the top.
Outline RoundedCorners(std::initializer_list<Vector2> corners, int steps) {
    Outline outline;
    float start = 0;
    for (const Vector2& corner : corners) {
        // Both ends of the quarter are included, so one step gives two knots: (1, 1) gets the
        // normals (0, 1) and (1, 0). The corners must come clockwise from the upper right to match
        // the turning start.
        for (int i = 0; i <= steps; ++i) outline.push_back({corner, OnCircle(i, steps, 0.25f, start)});
        start += 0.25f;
    }
    return outline;
}

Outline RoundedSquare(int steps) {
    return RoundedCorners({{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}, steps);
}

Outline RoundedSide(int steps) {
    // The first normal looks straight up and the last straight down, so Sweep closes both ends.
    return RoundedCorners({{1, 1}, {1, -1}}, steps);
}

Outline HalfCircle(int steps) {
    Outline profile;
    for (int i = 0; i <= steps; ++i) profile.push_back({OnCircle(i, steps, 0.5f), OnCircle(i, steps, 0.5f)});
    return profile;
}

Outline DomeSide(int steps) {
    Outline profile;
    for (int i = 0; i <= steps; ++i) {
        const Vector2 at = OnCircle(i, steps, 0.25f);
        // A quarter circle stretched to twice its height, from y = 1 down to -1. The normal's y is
        // halved because a surface stretched upwards leans the other way.
        profile.push_back({{at.x, at.y * 2 - 1}, {at.x, at.y / 2}});
    }
    // Repeats the anchor of the rim with a normal straight down, which gives the floor a hard edge
    // and has Sweep close it.
    profile.push_back({{1, -1}, {0, -1}});
    return profile;
}

Outline ConeSide(int detail) {
    // The side falls 2 for each 1 outwards, hence the normal (2, 1). The finer profile below
    // blunts the tip and cuts off the edge of the base.
    if (detail < 2) return {{{0, 1}, {0, 1}}, {{1, -1}, {2, 1}}, {{1, -1}, {0, -1}}};
    return {{{0, 1}, {0, 1}}, {{0.08f, 0.93f}, {2, 1.2f}}, {{1, -0.88f}, {2, 0.8f}}, {{0.92f, -1}, {0, -1}}};
}

Outline Tube(int sides) {
    Outline profile;
    // Starting a quarter turn on puts the seam on the outside, where both ends look sideways. From
    // the top they would look up, and Sweep would close the hole of the ring.
    for (int i = 0; i <= sides; ++i) profile.push_back({{1, 0}, OnCircle(i, sides, 1, 0.25f)});
    return profile;
}

/// A roof whose ridge runs from one point to another, over the square floor.
void AddRoof(Builder& builder, Vector3 across, Vector3 along, float ridge) {
    // A ridge of 0 puts the top over the middle and 1 over the edge. The origin will not do for
    // `inside`: with a ridge of 1 the slope runs right through it.
    const Vector3 inside = across * (ridge / 2) - kUp * 0.5f;
    const Vector3 top = kUp + across * ridge;
    for (const float side : {-1.f, 1.f}) {
        builder.Face({along * side - across - kUp, along * side + across - kUp, along * side + top}, inside);
        builder.Face({across * side - along - kUp, across * side + along - kUp, top + along, top - along}, inside);
    }
    builder.Face({{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}, inside);
}

void AddStar(Builder& builder) {
    // Even corners are the five tips and odd ones the notches. Faces run from this flat outline to
    // a peak in front and one behind, so the origin lies inside.
    const auto corner = [](int i) { return Vector3(OnCircle(i, 10) * (i % 2 == 0 ? 1.f : 0.52f), 0); };
    for (int i = 0; i < 10; ++i) {
        builder.Face({corner(i), corner(i + 1), kForward});
        builder.Face({corner(i), corner(i + 1), -kForward});
    }
}

/// Makes a heart of a sphere.
void PressHeart(Mesh& mesh) {
    for (Mesh::Point& point : mesh.Points) {
        Vector3& at = point.Anchor;
        // Lifts the sides more than the middle: the top of the sphere comes to 0.65, while the
        // point at (0.6, 0.8) comes to about 0.87. The normals stay those of the sphere.
        at.y = at.y * 0.8f + std::abs(at.x) * (0.85f - 0.35f * std::abs(at.x)) - 0.15f;
    }
}

/// Gives each triangle of a round mesh its own flat face, after pushing the points in by up to `roughness`.
Mesh Faceted(Mesh round, float roughness) {
    // A fixed seed, so a rock comes out alike in each run and at each detail.
    Random random(7);
    // The points move while triangles still share them; moved after the split into faces, they
    // would tear the surface open.
    for (Mesh::Point& point : round.Points) {
        point.Anchor += random.InsideUnitSphere() * roughness;
        point.Anchor = glm::clamp(point.Anchor, -1.f, 1.f);
    }
    Builder builder;
    for (const auto& [a, b, c] : round.Triangles) {
        builder.Face({round.Points[a].Anchor, round.Points[b].Anchor, round.Points[c].Anchor});
    }
    return builder.Result;
}

Mesh BuildFaces(Shape shape, int detail, bool isSharp) {
    Builder builder;
    const Outline circle = Circle(kSides[detail]);
    const int boxSteps = kBoxSteps[detail];
    // A sharp rim leaves the rounding's strips empty, and the builder drops them.
    builder.Result.IsRounded = EdgeRadius({shape}) > 0 && !isSharp && !(shape == Shape::Box && boxSteps == 0);

    switch (shape) {
        // At detail 0 a single step is swept without rounding, which leaves 12 triangles: 2 on
        // top, 2 below and 8 round the sides.
        case Shape::Box: builder.Sweep(RoundedSide(std::max(boxSteps, 1)), RoundedSquare(std::max(boxSteps, 1))); break;
        case Shape::Slab:
            // The rim keeps the way out of points that all look up. Without it those at one corner
            // of the lid would merge and the corner would be square.
            builder.Sweep(RoundedSide(kRimSteps[detail]), RoundedSquare(kCornerSteps[detail]), true);
            break;
        // Half the steps for half a turn, so the angles match: 8 sides go with 4 steps, each of 45
        // degrees.
        case Shape::Sphere: builder.Sweep(HalfCircle(kSides[detail] / 2), circle); break;
        // One step would run straight from top to rim and make a cone, so the coarsest dome takes
        // two.
        case Shape::Dome: builder.Sweep(DomeSide(kArcSteps[detail] + (detail == 0)), circle); break;
        case Shape::Capsule: builder.Sweep(RoundedSide(kArcSteps[detail]), circle); break;
        case Shape::Cylinder: builder.Sweep(RoundedSide(kRimSteps[detail]), circle); break;
        case Shape::Cone: builder.Sweep(ConeSide(detail), circle); break;
        case Shape::Torus: builder.Sweep(Tube(kTubeSides[detail]), circle); break;
        case Shape::Wedge: AddRoof(builder, kForward, kRight, 1); break;
        case Shape::Prism: AddRoof(builder, kRight, kForward, 0); break;
        case Shape::Star: AddStar(builder); break;
        // The plane passes through the origin, so a point below it has to tell which side is up.
        case Shape::Plane: builder.Face({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, -kUp); break;
        case Shape::Heart:
            builder.Sweep(HalfCircle(kSides[detail] / 2), circle);
            PressHeart(builder.Result);
            break;
        case Shape::Gem:
            builder.Sweep({{{0.55f, 1}, {0, 1}}, {{1, 0.35f}, {1, 0}}, {{0, -1}, {0, -1}}}, Circle(6));
            return Faceted(builder.Result, 0);
        case Shape::Rock: builder.Sweep(HalfCircle(4), Circle(7)); return Faceted(builder.Result, 0.22f);
    }
    return builder.Result;
}

void PutLidLast(Mesh& mesh) {
    const auto isBelowLid = [&](const std::array<uint16_t, 3>& triangle) {
        // One point that does not look up is enough to keep a triangle out of the lid.
        return std::ranges::any_of(triangle, [&](uint16_t point) { return mesh.Points[point].Normal.y < 0.999f; });
    };
    // Stable, so the triangles keep their order within both parts.
    const auto lid = std::stable_partition(mesh.Triangles.begin(), mesh.Triangles.end(), isBelowLid);
    mesh.LidTriangles = static_cast<size_t>(mesh.Triangles.end() - lid);
}

void FindNeighbours(Mesh& mesh) {
    // Points of different faces that lie together count as one.
    std::vector<Vector3> places;
    std::vector<ptrdiff_t> placeOf;
    for (const Mesh::Point& point : mesh.Points) {
        // The point's own place goes in before the search, which therefore finds something each
        // time: the first point that lies there.
        const Vector3 at = places.emplace_back(SamplePosition(mesh, point));
        placeOf.push_back(std::ranges::find_if(places, [at](Vector3 other) { return IsZero(other - at); }) -
                          places.begin());
    }

    // From the two places of an edge, lower first, to the triangle that first had it and its
    // corner there.
    std::map<std::pair<ptrdiff_t, ptrdiff_t>, std::pair<uint16_t, int>> openEdges;
    for (size_t place = 0; place < mesh.Triangles.size(); ++place) {
        const auto index = static_cast<uint16_t>(place);
        // An edge that no other triangle shares keeps its own triangle as neighbour. In a plane,
        // two of the three edges of each triangle do.
        mesh.Neighbours.push_back({index, index, index});
        for (int corner = 0; corner < 3; ++corner) {
            const auto& triangle = mesh.Triangles[index];
            const auto ends = std::minmax(placeOf[triangle[corner]], placeOf[triangle[(corner + 1) % 3]]);
            // The first triangle at an edge finds itself here, and the writes below change
            // nothing. The second finds the first, and the two are linked both ways.
            const auto [other, otherCorner] = openEdges.try_emplace(ends, index, corner).first->second;
            mesh.Neighbours[index][corner] = other;
            mesh.Neighbours[other][otherCorner] = index;
        }
    }
}

struct BuiltMeshes {
    /// Rounded, then sharp.
    std::vector<std::array<std::array<Mesh, kFinestDetail + 1>, 2>> ByShape{EnumNames<Shape>().size()};
};

}  // namespace

const Mesh& SharedMesh(Shape shape, int detail, bool isSharp) {
    // A box is sharp at its coarsest detail, and the other shapes are round through and through.
    isSharp = isSharp && shape == Shape::Cylinder;
    // The detail is not checked and must lie within 0 to kFinestDetail.
    Mesh& mesh = PerRun<BuiltMeshes>().ByShape[static_cast<size_t>(shape)][isSharp][detail];
    // Having no points marks a mesh as not built yet.
    if (mesh.Points.empty()) {
        mesh = BuildFaces(shape, detail, isSharp);
        PutLidLast(mesh);
        FindNeighbours(mesh);
    }
    return mesh;
}

}  // namespace hop
