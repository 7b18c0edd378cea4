#pragma once

#include "engine/canvas/Placement.h"
#include "engine/content/Schema.h"
#include "engine/math/Color.h"
#include "engine/world/Component.h"

namespace hop {

class CanvasMesh;

/// A component that has a say in how its object is laid out or drawn on a canvas.
class Widget : public Component {
public:
    /// The room it would like, for a rectangle that leaves its size open. `width` is 0 when that is open too.
    virtual Vector2 NaturalSize(float /*width*/) const { return {}; }
    /// Changes the placement of its object, and so of all below it.
    virtual void Adjust(Placement& /*placement*/) const {}
    /// The same for the eye only: pointers find the object where it rests.
    virtual void Animate(Placement& /*placement*/) const {}
    /// Narrows the area that a child anchors itself in. `index` counts the active children before it.
    virtual void Arrange(const SceneObject& /*child*/, int /*index*/, Rect& /*area*/) const {}
    virtual void Draw(CanvasMesh& /*mesh*/, const Placement& /*placement*/) const {}
    /// Pointers stop at its rectangle.
    virtual bool BlocksPointer() const { return false; }
};

/// Calls `visit(const Widget&)` for each enabled widget of the object.
template <class F>
void ForEachWidget(const SceneObject& object, F visit) {
    for (const auto& component : object.Components()) {
        const auto* widget = dynamic_cast<const Widget*>(component.get());
        if (widget && widget->IsEnabled()) visit(*widget);
    }
}

/// A widget that shows something, in a colour.
class Graphic : public Widget {
public:
    static void Describe(Schema<Graphic>& schema) {
        schema.Field("color", &Graphic::_color);
        schema.Field("blocksPointer", &Graphic::_blocksPointer);
    }

    hop::Color Color() const { return _color; }
    void SetColor(hop::Color color) { _color = color; }
    /// The colour's alpha fades the whole graphic, with its border and shadow.
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    bool BlocksPointer() const override { return _blocksPointer; }

private:
    hop::Color _color;
    bool _blocksPointer = false;
};

}  // namespace hop
