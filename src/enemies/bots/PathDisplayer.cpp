/*
 * Draws a stored path as a line that follows the moving object. SetPath picks out the legs that
 * count as links, and OnFrame rebuilds the points every frame, with AddLink bending those legs
 * along the mover's curve.
 */
#include "enemies/bots/PathDisplayer.h"

#include "enemies/bots/AgentLinkMover.h"
#include "engine/render/LineRenderer.h"

namespace hop {

void PathDisplayer::Describe(Schema<PathDisplayer>& schema) {
    schema.Field("Resolution", &PathDisplayer::Resolution);
    schema.Needs<LineRenderer>();
    schema.Needs<AgentLinkMover>();
}

void PathDisplayer::SetPath(const NavPath& path) {
    Path = path;
    CornersThatAreLinks.clear();
    for (size_t i = 1; i < path.Corners.size(); ++i) {
        const LinkPosition leg{path.Corners[i - 1], path.Corners[i]};
        // A leg that the mesh blocks cannot be walked straight, so it is taken for a link.
        if (Navigation::IsBlocked(leg.StartPosition, leg.EndPosition)) CornersThatAreLinks.push_back(leg);
    }
}

void PathDisplayer::ClearPath() {
    Path.reset();
    Get<LineRenderer>()->SetPositionCount(0);
}

void PathDisplayer::OnFrame() {
    if (!Path) return;
    // The line begins at the object's present position, in place of the first corner.
    _points.assign(1, Object().Position());
    for (size_t i = 1; i < Path->Corners.size(); ++i) {
        // Exact comparison works because the link starts were copied from these same corners.
        const auto link = std::ranges::find(CornersThatAreLinks, Path->Corners[i], &LinkPosition::StartPosition);
        if (link == CornersThatAreLinks.end()) {
            _points.push_back(Path->Corners[i]);
        } else {
            AddLink(*link);
        }
    }
    for (Vector3& point : _points) point.y += Get<NavAgent>()->Height / 2;
    Get<LineRenderer>()->SetPositions(_points);
}

void PathDisplayer::AddLink(const LinkPosition& link) {
    const Curve& arc = Get<AgentLinkMover>()->Curve;
    // Both ends are included: a Resolution of 25 gives 26 points, at t = 0, 0.04 and so on to 1.
    for (int i = 0; i <= ToInt(Resolution); ++i) {
        const float t = Ratio(i, Resolution);
        _points.push_back(Lerp(link.StartPosition, link.EndPosition, t) + kUp * arc.Evaluate(t));
    }
}

}  // namespace hop
