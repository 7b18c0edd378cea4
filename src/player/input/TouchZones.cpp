/*
 * Turns stick, key and finger input into move vectors, look vectors and camera orbit. The stick
 * and look zones push values through their touchZoneOutputEvent and close each input with a zero
 * vector, so that a listener which keeps the last value comes to rest. The camera zone has no
 * event: its pointer calls only note the drag, and the physics step writes the result into the
 * camera's axes.
 */
#include "player/input/TouchZones.h"

#include "engine/canvas/Joystick.h"
#include "engine/input/Input.h"
#include "engine/render/VirtualCamera.h"

namespace hop {

void UIVariableJoystick::Describe(Schema<UIVariableJoystick>& schema) {
    schema.Needs<Joystick>();
    schema.Field("touchZoneOutputEvent", &UIVariableJoystick::touchZoneOutputEvent);
}

void UIVariableJoystick::OnCreate() {
    _joystick = Get<Joystick>();
}

// Each source is reported while it is active and for one frame more, which carries the zero. When
// the stick is let go, IsTouching is false but isTouching is still true, so (0, 0) goes out once
// and then nothing. Keys are sent after the stick, so they have the last word in a frame.
void UIVariableJoystick::OnFrame() {
    if (_joystick->IsTouching || isTouching) {
        isTouching = _joystick->IsTouching;
        touchZoneOutputEvent.Invoke(isTouching ? _joystick->Direction() : Vector2());
    }

    const Vector2 keys{Input::Axis("Horizontal"), Input::Axis("Vertical")};
    if (!IsZero(keys) || isMoving) {
        isMoving = !IsZero(keys);
        touchZoneOutputEvent.Invoke(keys);
    }
}

void UIVariableJoystick::OnDisable() {
    _joystick->IsTouching = false;
    // The closing zero cannot wait for the next OnFrame, which a disabled component does not get.
    touchZoneOutputEvent.Invoke({});
}

void UIVirtualLook::Describe(Schema<UIVirtualLook>& schema) {
    schema.Field("touchSensitivity", &UIVirtualLook::touchSensitivity);
    schema.Field("ThreshHold", &UIVirtualLook::ThreshHold);
    schema.Field("dragTimeout", &UIVirtualLook::dragTimeout);
    schema.Field("touchZoneOutputEvent", &UIVirtualLook::touchZoneOutputEvent);
}

void UIVirtualLook::OnPointerDown(const PointerEvent& event) {
    // The first finger owns the zone until it is released. Following a second one too would make
    // the view jump between their positions.
    if (activePointerId != kNoPointer) return;
    activePointerId = event.PointerId;
    Track(event.Position);
}

void UIVirtualLook::OnDrag(const PointerEvent& event) {
    const Vector2 delta = event.Position - lastTouchPosition;
    // A move within the threshold leaves lastTouchPosition alone, so slow drags add up: at 0.1, a
    // step of 0.06 pixels reports nothing, and a second one makes 0.12 and is reported.
    if (event.PointerId != activePointerId || Length(delta) <= ThreshHold) return;
    Track(event.Position);
    mouseX = delta.x * touchSensitivity;
    mouseY = delta.y * touchSensitivity;
    // The vertical part is turned round: a drag of (10, 20) pixels at a sensitivity of 0.1 goes
    // out as (1, -2).
    touchZoneOutputEvent.Invoke({mouseX, -mouseY});
}

void UIVirtualLook::OnPointerUp(const PointerEvent& event) {
    if (event.PointerId == activePointerId) Release();
}

void UIVirtualLook::OnFrame() {
    // Stops the look while the finger rests. activePointerId stays, so the same finger can drag on
    // without a new press.
    if (isDragging && Time::Now() - lastDragTime > dragTimeout) Rest();
}

void UIVirtualLook::Track(Vector2 position) {
    isDragging = true;
    lastTouchPosition = position;
    lastDragTime = Time::Now();
}

void UIVirtualLook::Rest() {
    isDragging = false;
    touchZoneOutputEvent.Invoke({});
}

void UIVirtualLook::Release() {
    activePointerId = kNoPointer;
    Rest();
}

void CameraController::Describe(Schema<CameraController>& schema) {
    schema.Field("CameraFollow", &CameraController::CameraFollow).Required();
    schema.Field("DragUnitY", &CameraController::DragUnitY);
    schema.Field("DragUnitX", &CameraController::DragUnitX);
    schema.Field("LerpPercent", &CameraController::LerpPercent);
}

void CameraController::OnEnable() {
    // Starts from the camera's present axes, so that the first drag does not throw it back to
    // older values.
    if (!CameraFollow) return;
    _xAsis = CameraFollow->XAxis();
    _yAsis = CameraFollow->YAxis();
}

void CameraController::OnPointerDown(const PointerEvent& event) {
    isDragging = true;
    PointerId = event.PointerId;
    touchStartPosition = event.Position;
}

Vector2 CameraController::PointerPosition() const {
    const std::span<const Finger> touches = Input::Touches();
    return PointerId >= 0 && PointerId < std::ssize(touches) ? touches[PointerId].Position : Input::MousePosition();
}

void CameraController::OnPhysicsStep() {
    TouchDist = isDragging ? PointerPosition() - touchStartPosition : Vector2();
    if (!isDragging || !CameraFollow) return;
    // The start moves along with the pointer, so TouchDist is the way since the last step and not
    // since the press. With the default units and LerpPercent, (10, 50) pixels add 0.1 * 10 / 1 =
    // 1 to the X axis and take 0.1 * 50 / 200 = 0.025 from the Y axis.
    touchStartPosition += TouchDist;
    _yAsis -= Clamp01(LerpPercent) * Ratio(TouchDist.y, DragUnitY);
    _xAsis += Clamp01(LerpPercent) * Ratio(TouchDist.x, DragUnitX);
    CameraFollow->SetYAxis(_yAsis);
    CameraFollow->SetXAxis(_xAsis);
}

}  // namespace hop
