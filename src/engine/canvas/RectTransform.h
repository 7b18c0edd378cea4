#pragma once

#include <optional>

#include "engine/canvas/Widget.h"

namespace hop {

/// The part of its parent that a rectangle holds on to, in fractions: a point, an edge or an area.
struct Anchor {
    Rect Span{{0.5f, 0.5f}, {0.5f, 0.5f}};
    bool IsWholeScreen = false;  ///< It ignores its parent and the safe area.
};
void ReadValue(const Value& value, Anchor& out);

/// Moves a placement to a point of its own space, and from there as the object's position, turn and scale say.
void FollowObject(Placement& placement, const SceneObject& object, Vector2 from);

/// Gives an object of a canvas its rectangle. The object's own position is the offset from the anchor, and its scale
/// and turn about Z apply round the pivot, so ordinary tweens animate it. An object without one fills its parent.
class RectTransform : public Component {
public:
    static void Describe(Schema<RectTransform>& schema);

    Vector2 AnchoredPosition() const { return Object().LocalPosition(); }
    void SetAnchoredPosition(Vector2 position) { Object().SetLocalPosition({position, 0}); }

    /// As authored: along a stretched axis it is added to the anchor's span, and along another 0 means "as large as
    /// what it holds".
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

    /// The size it takes when it is anchored in an area of this size.
    Vector2 SizeIn(Vector2 areaSize) const;
    /// Moves a copy of its parent's placement onto this rectangle, anchored in `area`.
    void Place(Placement& placement, Rect area) const;

    /// Where it is now, in pixels.
    Rect ScreenRect() const;

private:
    Anchor _anchor;
    std::optional<Vector2> _pivot;  ///< Follows the anchor unless it is given.
    Vector2 _size;
};

}  // namespace hop
