#pragma once

#include "engine/Core.h"

namespace hop {

/// Measures how fast a platform carries the player. Its object bears the tag "MovePlatform".
class MovingPlatform : public Component {
public:
    static void Describe(Schema<MovingPlatform>& schema) { schema.Field("IsRotate", &MovingPlatform::IsRotate); }

    Vector3 Velocity;       ///< Over the last physics step, at the player's place.
    bool IsRotate = false;  ///< It turns about its origin rather than travels.

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    Vector3 CarriedSinceLastStep() const;

    Ref<SceneObject> _target;
    Vector3 previousPosition;
    Quaternion _previousPlatformRotation;
    bool _hasPreviousPose = false;
};

}  // namespace hop
