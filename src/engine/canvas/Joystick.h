#pragma once

#include <optional>

#include "engine/canvas/PointerHandler.h"
#include "engine/canvas/RectTransform.h"

namespace hop {

/// A thumb stick. Its object is the zone that takes the finger; the first finger down works it.
class Joystick : public Component, public PointerHandler {
public:
    static void Describe(Schema<Joystick>& schema);

    /// No longer than 1, and zero inside the dead zone.
    Vector2 Direction() const { return _direction; }
    /// The ring on the screen, in pixels. A finger on its rim is a full push.
    Rect RingOnScreen() const { return _background->ScreenRect(); }
    /// Whether this is the ring, which a walk over the canvas meets with its place on the screen.
    bool IsRing(const SceneObject& object) const { return _background && &_background->Object() == &object; }

    bool IsTouching = false;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<RectTransform> _background;
    Ref<RectTransform> _handle;  ///< A centred child of the background.
    bool _isFloating = true;     ///< The ring jumps to where the finger comes down.
    float _deadZone = 0.1f;
    float _handleRange = 0.7f;  ///< How far the handle travels, in radii of the ring.
    std::optional<int> _pointerId;
    Vector2 _restPosition;
    Vector2 _direction;
};

}  // namespace hop
