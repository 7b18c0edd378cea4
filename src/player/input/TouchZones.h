#pragma once

#include "engine/Core.h"
#include "engine/canvas/PointerHandler.h"

namespace hop {

class FreeLookCamera;
class Joystick;

/// Reports the joystick beside it, or the movement keys while any is held.
class UIVariableJoystick : public Component {
public:
    static void Describe(Schema<UIVariableJoystick>& schema);

    AuthoredEvent<Vector2> touchZoneOutputEvent;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    Ref<Joystick> _joystick;
    bool isTouching = false;  ///< The stick was reported in the last frame.
    bool isMoving = false;    ///< The keys were.
};

/// Reports the drag of one finger as degrees of yaw and pitch.
class UIVirtualLook : public Component, public PointerHandler {
public:
    static void Describe(Schema<UIVirtualLook>& schema);

    float touchSensitivity = 0.1f;  ///< Degrees per pixel.
    AuthoredEvent<Vector2> touchZoneOutputEvent;

private:
    static constexpr int kNoPointer = -1;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnFrame() override;
    void OnDisable() override { Release(); }
    void Track(Vector2 position);
    void Rest();
    void Release();

    float ThreshHold = 0.1f;    ///< Pixels that a drag must exceed.
    float dragTimeout = 0.05f;  ///< A finger that rests so long stops the camera.
    int activePointerId = kNoPointer;
    Vector2 lastTouchPosition;
    float lastDragTime = 0;
    bool isDragging = false;
    float mouseX = 0;
    float mouseY = 0;
};

/// A zone whose drag orbits a free-look camera.
class CameraController : public Component, public PointerHandler {
public:
    static void Describe(Schema<CameraController>& schema);

    Ref<FreeLookCamera> CameraFollow;
    float DragUnitY = 200;  ///< Pixels to a unit of each axis.
    float DragUnitX = 1;
    float LerpPercent = 0.1f;
    Vector2 TouchDist;  ///< The drag of the last step.
    int PointerId = 0;

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { isDragging = false; }
    void OnPhysicsStep() override;
    Vector2 PointerPosition() const;

    float _xAsis = 0;
    float _yAsis = 0.5f;
    Vector2 touchStartPosition;
    bool isDragging = false;
};

}  // namespace hop
