/*
 * Works out placements from the top down, handing each object's placement to its children as the
 * frame they are laid out in. WalkCanvas does so for a whole canvas; PlacementOf climbs to the
 * nearest canvas and comes back down for a single object. Both go through PlaceRoot and
 * PlaceChild, and number siblings alike, so that they agree on the pose at rest.
 */
#include "engine/canvas/CanvasWalk.h"

#include <algorithm>
#include <functional>

#include "engine/canvas/RectTransform.h"

namespace hop {
namespace {

void ApplyWidgets(const SceneObject& object, Pose pose, Placement& placement) {
    ForEachWidget(object, [&](const Widget& widget) {
        // Widgets share one placement, so each sees what those before it did. The pose at rest
        // leaves out Animate alone.
        if (pose == Pose::Animated) widget.Animate(placement);
        widget.Adjust(placement);
    });
}

Placement PlaceRoot(const Canvas& canvas, Pose pose) {
    Placement placement = canvas.RootPlacement();
    ApplyWidgets(canvas.Object(), pose, placement);
    return placement;
}

Placement PlaceChild(const SceneObject& child, int index, Pose pose, Placement placement) {
    Rect area = placement.Area();
    // Arrange is given no placement, so whatever it changes in the child must be there before
    // Place runs.
    if (child.Parent())
        ForEachWidget(*child.Parent(), [&](const Widget& widget) { widget.Arrange(child, index, area); });

    if (const auto* rect = child.Get<RectTransform>()) {
        rect->Place(placement, area);
    } else {
        placement.Size = area.Size();
        FollowObject(placement, child, area.Centre());
    }
    ApplyWidgets(child, pose, placement);
    return placement;
}

/// Among the active children of its parent. Walking the children counts as it goes, as a layout of many must.
int IndexOf(const SceneObject& child) {
    if (!child.Parent()) return 0;
    const auto& siblings = child.Parent()->Children();
    return static_cast<int>(
        std::count_if(siblings.begin(), std::ranges::find(siblings, &child), std::mem_fn(&SceneObject::IsActiveSelf)));
}

void Walk(SceneObject& object, Pose pose, const Placement& placement, const PlacedVisitor& visit) {
    visit(object, placement);
    int index = 0;
    for (SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        // A nested canvas takes up a number though it is not walked, and an inactive child takes
        // none, as in IndexOf. Of A, an inactive B and C, C gets 1 in both.
        const int place = index++;
        if (child->IsActive() && !child->Get<Canvas>()) {
            Walk(*child, pose, PlaceChild(*child, place, pose, placement), visit);
        }
    }
}

}  // namespace

void WalkCanvas(const Canvas& canvas, Pose pose, const PlacedVisitor& visit) {
    Walk(canvas.Object(), pose, PlaceRoot(canvas, pose), visit);
}

Placement PlacementOf(const SceneObject& object) {
    if (const auto* canvas = object.Get<Canvas>()) return PlaceRoot(*canvas, Pose::AtRest);
    const Placement outer = object.Parent() ? PlacementOf(*object.Parent()) : Canvas::WholeScreen();
    return PlaceChild(object, IndexOf(object), Pose::AtRest, outer);
}

}  // namespace hop
