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
    schema.Field("horizontal", &ScrollView::_isHorizontal);
}

float ScrollView::Travel(Vector2 viewSize) const {
    const Vector2 excess = _content ? _content->SizeIn(viewSize) - viewSize : Vector2();
    return std::max(0.f, _isHorizontal ? excess.x : excess.y);
}

void ScrollView::ScrollBy(float distance) {
    const float travel = Travel(PlacementOf(Object()).Size);
    _offset = std::clamp(std::min(_offset, travel) + distance, 0.f, travel);
}

float ScrollView::Along(Vector2 pixels) const {
    return (_isHorizontal ? -pixels.x : pixels.y) / Canvas::ScreenScale();
}

void ScrollView::Arrange(const SceneObject& child, Rect& area) const {
    if (!_content || &child != &_content->Object()) return;
    const float offset = std::min(_offset, Travel(area.Size()));
    area = area.Moved(_isHorizontal ? Vector2(-offset, 0) : Vector2(0, offset));
}

void ScrollView::OnFrame() {
    const float delta = Time::UnheldDelta();
    if (_pointerId) {
        _speed = Lerp(_speed, Ratio(std::exchange(_draggedThisFrame, 0.f), delta), 0.5f);
    } else if (std::abs(_speed) > kRestSpeed) {
        ScrollBy(_speed * delta);
        _speed *= std::exp(-kFriction * delta);
    }
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
    if (_pointerId) return;
    _pointerId = event.PointerId;
    _pointerPosition = event.Position;
    _speed = 0;
    _draggedThisFrame = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (event.PointerId != _pointerId) return;
    const float distance = Along(event.Position - std::exchange(_pointerPosition, event.Position));
    _draggedThisFrame += distance;
    ScrollBy(distance);
}

void ScrollView::OnPointerUp(const PointerEvent& event) {
    if (event.PointerId == _pointerId) _pointerId.reset();
}

}  // namespace hop
