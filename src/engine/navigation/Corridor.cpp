/*
 * Keeps a walker's place on the navigation mesh as a Detour path corridor: the polygon underfoot
 * first, then those that lead to the target. Place stores the surface through which the later
 * moves and searches reach the mesh. Plan fills the corridor, and Ahead reads the next stretch
 * from it. The caller then steps with MoveTowards, passes a corner with TurnCorner or goes over a
 * link with Enter.
 */
#include "engine/navigation/Corridor.h"

namespace hop {
namespace {

constexpr int kCornersAhead = 8;
constexpr float kShortcutRange = 12;
constexpr int kPolygonsUnderfoot = 6;
constexpr float kUnderfoot = 0.05f;

Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

bool Corridor::Place(Vector3 position) {
    _surface = NavSurface::Current();
    const std::optional<NavSpot> spot = _surface ? Mesh().Locate(position) : std::nullopt;
    if (!spot) {
        Leave();
        return false;
    }
    // The corridor is now this one polygon, and its target is its own position.
    _polygons.reset(spot->Polygon, &spot->Position.x);
    return true;
}

Vector3 Corridor::Position() const {
    return ToVector(_polygons.getPos());
}

Vector3 Corridor::Target() const {
    return ToVector(_polygons.getTarget());
}

void Corridor::MoveTowards(Vector3 position) {
    _polygons.movePosition(&position.x, Mesh().Query(), Mesh().Filter());
}

bool Corridor::Plan(Vector3 target, NavPath& path) {
    const std::span<const dtPolyRef> polygons = Mesh().Plan({_polygons.getFirstPoly(), Position()}, target, path);
    if (polygons.empty()) return false;
    // The target is the last corner, not the point asked for: on a partial path Detour pulls the
    // end onto the last polygon reached, and the corridor's target has to lie there.
    _polygons.setCorridor(&path.Corners.back().x, polygons.data(), static_cast<int>(polygons.size()));
    return true;
}

void Corridor::DropPlan() {
    const Vector3 position = Position();
    _polygons.reset(_polygons.getFirstPoly(), &position.x);
}

/// Detour's search for corners overlooks a link whose start it stands on.
dtPolyRef Corridor::LinkUnderfoot() const {
    const dtPolyRef* polygons = _polygons.getPath();
    // Each polygon is tried with the one before it, at most five pairs. The first link found
    // decides: if its start is not underfoot the answer is 0, even if another follows.
    for (int i = 1; i < std::min(_polygons.getPathCount(), kPolygonsUnderfoot); ++i) {
        const std::optional<Vector3> start = Mesh().LinkStart(polygons[i - 1], polygons[i]);
        if (start) return Length(Flat(*start - Position())) < kUnderfoot ? polygons[i] : 0;
    }
    return 0;
}

// This also changes the corridor. The shortcut at the end may replace its first polygons, while
// the returned leg still describes the way before that.
Corridor::Leg Corridor::Ahead() {
    if (const dtPolyRef link = LinkUnderfoot()) return {.Corner = Position(), .End = Position(), .Link = link};

    std::array<Vector3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags{};
    std::array<dtPolyRef, kCornersAhead> polygons{};
    const int count = _polygons.findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead, Mesh().Query(),
                                            Mesh().Filter());
    Leg leg{.Corner = count > 0 ? corners[0] : Position(), .Beyond = count > 1 ? polygons[0] : 0, .End = Position()};
    // Each exchange yields the previous end, so the distances add up corner by corner: from (0, 0,
    // 0) by (3, 0, 0) to (3, 0, 4) gives 3 + 4 = 7.
    for (int i = 0; i < count; ++i) leg.Length += Distance(std::exchange(leg.End, corners[i]), corners[i]);
    // Detour reports no corners past a link's start, so only the last can carry the flag.
    if (count > 0 && (flags[count - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) leg.Link = polygons[count - 1];

    // The search goes by the middles of edges, and so bends round corners that open ground does not have.
    if (count > 1) _polygons.optimizePathVisibility(&corners[1].x, kShortcutRange, Mesh().Query(), Mesh().Filter());
    return leg;
}

// Moving there is not enough. On the seam of two tiles a step past the corner can end in a polygon before it, and the
// corner would draw the walker back for ever.
void Corridor::TurnCorner(const Leg& leg) {
    MoveTowards(leg.Corner);
    const std::span<const dtPolyRef> way(_polygons.getPath(), _polygons.getPathCount());
    const auto beyond = std::ranges::find(way, leg.Beyond);
    // Beyond is 0 when the corner is the last one, and the shortcut in Ahead or the move above may
    // have dropped it. The corridor then stays as the move left it.
    if (beyond == way.end()) return;

    // The rest is copied out because `way` views the corridor's own buffer, which setCorridor
    // overwrites. With polygons a, b, c, d and c beyond the corner, c and d remain.
    std::array<dtPolyRef, NavMesh::kLongestPath + 1> rest{};
    std::copy(beyond, way.end(), rest.begin());
    const Vector3 target = Target();
    _polygons.setCorridor(&target.x, rest.data(), static_cast<int>(way.end() - beyond));
}

std::optional<NavCrossing> Corridor::Enter(dtPolyRef link) {
    NavCrossing crossing{.Area = Mesh().AreaOf(link)};
    std::array<dtPolyRef, 2> passed{};
    if (!_polygons.moveOverOffmeshConnection(link, passed.data(), &crossing.Start.x, &crossing.End.x, Mesh().Query())) {
        return std::nullopt;
    }
    return crossing;
}

}  // namespace hop
