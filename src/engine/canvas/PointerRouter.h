#pragma once

#include <vector>

#include "engine/canvas/PointerHandler.h"
#include "engine/world/SceneObject.h"

namespace hop {

/// The object that takes a pointer at this place: the topmost that hears or blocks pointers, or the nearest one above
/// it that hears them. Null when the pointer would reach the world.
SceneObject* PointerTargetAt(Vector2 screenPosition);

/// Carries each frame's pointer events, wheel and keys to the screen canvases. One per run.
class PointerRouter : public Referable {
public:
    PointerRouter();

private:
    /// A pointer that is down on an object.
    struct Grip {
        PointerEvent Last;
        Vector2 Start;
        Ref<SceneObject> Target;
    };

    void Update();
    void Begin(const PointerEvent& event);
    void Move(Grip& grip, const PointerEvent& event);
    void End(size_t gripIndex, PointerEvent event);
    /// Releases the pointers whose object has gone off, or all of them.
    void Cancel(bool all);

    std::vector<Grip> _grips;
    bool _wasHeld = false;
};

}  // namespace hop
