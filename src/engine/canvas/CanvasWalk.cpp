#include "engine/canvas/CanvasWalk.h"

#include "engine/canvas/RectTransform.h"

namespace hop {
namespace {

void ApplyWidgets(const SceneObject& object, Pose pose, Placement& placement) {
    ForEachWidget(object, [&](const Widget& widget) {
        if (pose == Pose::Animated) widget.Animate(placement);
        widget.Adjust(placement);
    });
}

Placement PlaceRoot(const Canvas& canvas, Pose pose) {
    Placement placement = canvas.RootPlacement();
    ApplyWidgets(canvas.Object(), pose, placement);
    return placement;
}

Placement PlaceChild(const SceneObject& child, Pose pose, Placement placement) {
    Rect area = placement.Area();
    if (child.Parent()) ForEachWidget(*child.Parent(), [&](const Widget& widget) { widget.Arrange(child, area); });

    if (const auto* rect = child.Get<RectTransform>()) {
        rect->Place(placement, area);
    } else {
        placement.Size = area.Size();
        FollowObject(placement, child, area.Centre());
    }
    ApplyWidgets(child, pose, placement);
    return placement;
}

void Walk(SceneObject& object, Pose pose, const Placement& placement, const PlacedVisitor& visit) {
    visit(object, placement);
    for (SceneObject* child : object.Children()) {
        if (child->IsActive() && !child->Get<Canvas>()) Walk(*child, pose, PlaceChild(*child, pose, placement), visit);
    }
}

}  // namespace

void WalkCanvas(const Canvas& canvas, Pose pose, const PlacedVisitor& visit) {
    Walk(canvas.Object(), pose, PlaceRoot(canvas, pose), visit);
}

Placement PlacementOf(const SceneObject& object) {
    if (const auto* canvas = object.Get<Canvas>()) return PlaceRoot(*canvas, Pose::AtRest);
    return PlaceChild(object, Pose::AtRest, object.Parent() ? PlacementOf(*object.Parent()) : Canvas::WholeScreen());
}

}  // namespace hop
