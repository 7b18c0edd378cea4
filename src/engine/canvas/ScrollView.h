#pragma once

#include <optional>

#include "engine/canvas/Groups.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/canvas/RectTransform.h"

namespace hop {

/// A window onto a taller child, which a drag or the wheel moves. A drag that starts on a button in it scrolls too.
class ScrollView : public Mask, public PointerHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// Moves the content so many units towards its end.
    void ScrollBy(float distance);

    void Arrange(const SceneObject& child, int index, Rect& area) const override;

private:
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// How far the content can move in a view of this size.
    float Travel(Vector2 viewSize) const;

    Ref<RectTransform> _content;  ///< A child, anchored to the top.
    float _offset = 0;
    float _speed = 0;
    float _draggedThisFrame = 0;
    std::optional<int> _pointerId;
    float _pointerHeight = 0;  ///< In pixels.
};

}  // namespace hop
