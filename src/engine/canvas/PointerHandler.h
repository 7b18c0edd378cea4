#pragma once

#include "engine/input/Input.h"

namespace hop {

/// A component that also derives from this hears the fingers and clicks that come down on its object's rectangle;
/// it needs no graphic. A pointer stays with the object it came down on, wherever it goes.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// Follows every down: also when the object goes off, the app pauses or a scroll view takes the pointer over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the up, when the player let go over the object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

}  // namespace hop
