/*
 * Works out an object's size and place from its anchor, pivot and offset, inside the area its
 * parent gives it. Place receives the parent's placement and turns it into the object's own, with
 * SizeIn for the size and FollowObject for the move, turn and scale.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/CanvasWalk.h"

namespace hop {
namespace {

struct NamedAnchor {
    std::string_view Name;
    Vector4 Span;
};

const NamedAnchor kAnchors[] = {
    {"Center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"Left", {0, 0.5f, 0, 0.5f}},   {"Right", {1, 0.5f, 1, 0.5f}},
    {"Top", {0.5f, 1, 0.5f, 1}},          {"Bottom", {0.5f, 0, 0.5f, 0}}, {"TopLeft", {0, 1, 0, 1}},
    {"TopRight", {1, 1, 1, 1}},           {"BottomLeft", {0, 0, 0, 0}},   {"BottomRight", {1, 0, 1, 0}},
    {"LeftEdge", {0, 0, 0, 1}},           {"RightEdge", {1, 0, 1, 1}},    {"TopEdge", {0, 1, 1, 1}},
    {"BottomEdge", {0, 0, 1, 0}},         {"Fill", {0, 0, 1, 1}},         {"Screen", {0, 0, 1, 1}},
};

Vector4 ReadSpan(const Value& value) {
    // Two numbers name a single point, so they serve as both corners of the span.
    if (value.IsList() && value.Items().size() == 2) return {value.As<Vector2>(), value.As<Vector2>()};
    if (value.IsList()) return value.As<Vector4>();
    const auto* named = std::ranges::find(kAnchors, value.Text(), &NamedAnchor::Name);
    // Relies on Fail not returning, as the next line would read past the table.
    if (named == std::end(kAnchors)) value.Fail(Format("there is no anchor named '{}'", value.Text()));
    return named->Span;
}

}  // namespace

void ReadValue(const Value& value, Anchor& out) {
    const Vector4 span = ReadSpan(value);
    // Screen has the same span as Fill and differs only in this flag.
    out = {{{span.x, span.y}, {span.z, span.w}}, value.IsScalar() && value.Text() == "Screen"};
}

void FollowObject(Placement& placement, const SceneObject& object, Vector2 from) {
    // The position is in the parent's axes, so it must be applied before the turn and the scale
    // change them.
    placement.Origin = placement.ToOuter(from + Vector2(object.LocalPosition()));
    if (object.LocalRotation().z != 0) placement.Turn(object.LocalEulerAngles().z);
    placement.Scale(object.LocalScale());
}

void RectTransform::Describe(Schema<RectTransform>& schema) {
    schema.Field("anchor", &RectTransform::_anchor);
    schema.Field("pivot", &RectTransform::_pivot);
    schema.Field("size", &RectTransform::_size);
}

Vector2 RectTransform::SizeIn(Vector2 areaSize) const {
    const Vector2 span = _anchor.Span.Size();
    Vector2 size = glm::max(areaSize * span + _size, 0.f);
    // An axis is open when neither the anchor nor the size gives it a length; the largest natural
    // size among the widgets then fills it in.
    const bool isWidthOpen = span.x == 0 && _size.x == 0;
    const bool isHeightOpen = span.y == 0 && _size.y == 0;
    if (!isWidthOpen && !isHeightOpen) return size;

    Vector2 natural;
    ForEachWidget(Object(), [&](const Widget& widget) { natural = glm::max(natural, widget.NaturalSize(size.x)); });
    return {isWidthOpen ? natural.x : size.x, isHeightOpen ? natural.y : size.y};
}

void RectTransform::Place(Placement& placement, Rect area) const {
    if (_anchor.IsWholeScreen) {
        Placement screen = Canvas::WholeScreen();
        // The clip and the transforms from above are dropped; only the alpha carries over.
        screen.Alpha = placement.Alpha;
        placement = screen;
        area = screen.Area();
    }
    const Vector2 pivot = _pivot.value_or(_anchor.Span.Centre());
    placement.Size = SizeIn(area.Size());
    FollowObject(placement, Object(), area.At(_anchor.Span.At(pivot)));
    // Moves the origin from the pivot to the middle: a 100 by 40 rectangle with pivot (0, 1)
    // shifts by (50, -20).
    placement.Origin = placement.ToOuter((0.5f - pivot) * placement.Size);
}

Rect RectTransform::ScreenRect() const {
    return PlacementOf(Object()).Bounds();
}

}  // namespace hop
