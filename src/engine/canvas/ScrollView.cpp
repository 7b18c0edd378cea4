/*
 * Slides the content child by an offset that takes effect when the child is laid out. Drags move
 * the offset directly, while each frame turns them into a speed. After release the frames carry on
 * at that speed until it fades.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/CanvasWalk.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

constexpr float kFriction = 4;    ///< A glide loses speed at this rate per second.
constexpr float kRestSpeed = 10;  ///< Units a second.

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::_content).Required();
}

float ScrollView::Travel(Vector2 viewSize) const {
    return _content ? std::max(0.f, _content->SizeIn(viewSize).y - viewSize.y) : 0;
}

void ScrollView::ScrollBy(float distance) {
    // The travel may have shrunk since the last call, so the old offset is cut first: from 300
    // with a travel of 100, a distance of -20 gives 80, not 100.
    const float travel = Travel(PlacementOf(Object()).Size);
    _offset = std::clamp(std::min(_offset, travel) + distance, 0.f, travel);
}

void ScrollView::Arrange(const SceneObject& child, int /*index*/, Rect& area) const {
    if (!_content || &child != &_content->Object()) return;
    area = area.Moved({0, std::min(_offset, Travel(area.Size()))});
}

void ScrollView::OnFrame() {
    const float delta = Time::UnheldDelta();
    if (_pointerId) {
        // A pointer that rests before it lifts halves the speed each frame, so little glide is
        // left.
        _speed = Lerp(_speed, Ratio(std::exchange(_draggedThisFrame, 0.f), delta), 0.5f);
    } else if (std::abs(_speed) > kRestSpeed) {
        ScrollBy(_speed * delta);
        _speed *= std::exp(-kFriction * delta);
    }
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
    if (_pointerId) return;
    _pointerId = event.PointerId;
    _pointerHeight = event.Position.y;
    _speed = 0;
    _draggedThisFrame = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (event.PointerId != _pointerId) return;
    const float distance = (event.Position.y - std::exchange(_pointerHeight, event.Position.y)) / Canvas::ScreenScale();
    _draggedThisFrame += distance;
    ScrollBy(distance);
}

void ScrollView::OnPointerUp(const PointerEvent& event) {
    // The speed stays, and the next frames glide on it.
    if (event.PointerId == _pointerId) _pointerId.reset();
}

}  // namespace hop
