#pragma once

#include "engine/Core.h"

namespace hop {

/// How near counts as having arrived, for most movers.
inline constexpr float kArrivalDistance = 0.05f;

/// Moves the object straight towards a point for one frame or physics step. True when it has then arrived.
inline bool Approach(SceneObject& object, Vector3 target, float speed) {
    const Vector3 position = MoveTowards(object.Position(), target, speed * Time::Delta());
    object.SetPosition(position);
    return Distance(position, target) < kArrivalDistance;
}

}  // namespace hop
