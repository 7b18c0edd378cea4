/*
 * Turns pointer events into clicks, and scales or dims the button by the count of pointers down
 * and the time of the last release or click.
 */
#include "engine/canvas/Button.h"

#include "engine/world/Time.h"

namespace hop {
namespace {

constexpr float kRecoveryTime = 0.12f;
constexpr float kDimmedAlpha = 0.5f;

}  // namespace

void Button::Describe(Schema<Button>& schema) {
    schema.Field("onClick", &Button::OnClick);
    schema.Field("key", &Button::_key);
    schema.Field("interactable", &Button::_isInteractable);
    schema.Field("clicksOnPress", &Button::_clicksOnPress);
    schema.Field("pressedScale", &Button::_pressedScale);
    schema.Operation("SetInteractable", &Button::SetInteractable);
}

void Button::Click() {
    if (!_isInteractable) return;
    // A click without a pointer, as from a key, gets its dip from this.
    _releaseTime = Time::UnheldNow();
    OnClick.Invoke();
}

void Button::Animate(Placement& placement) const {
    if (!_isInteractable) {
        placement.Alpha *= kDimmedAlpha;
    } else if (_pointersDown > 0) {
        placement.Scale(Vector2(_pressedScale));
    } else if (_releaseTime) {
        // From 0.92, the scale is back at 0.96 after 0.06 seconds.
        placement.Scale(Vector2(Lerp(_pressedScale, 1, (Time::UnheldNow() - *_releaseTime) / kRecoveryTime)));
    }
}

void Button::OnDisable() {
    // A lift may go unheard while the button is off, and it would come back drawn as pressed.
    _pointersDown = 0;
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    ++_pointersDown;
    if (_clicksOnPress) Click();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    // Not below 0, for a lift whose press `OnDisable` has forgotten.
    _pointersDown = std::max(0, _pointersDown - 1);
    _releaseTime = Time::UnheldNow();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (!_clicksOnPress) Click();
}

}  // namespace hop
