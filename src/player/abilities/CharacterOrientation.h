#pragma once

#include "player/abilities/CharacterAbilities.h"

namespace hop {

/// Turns the model towards where the character is going.
class CharacterOrientation : public CharacterAbilities {
public:
    static void Describe(Schema<CharacterOrientation>& schema);

    /// One step of a smooth turn towards a direction as the camera sees it.
    void SetDirection(Vector3 direction);
    /// Closes a fixed share of the angle to a direction in the world.
    void ForceDirection(Vector3 direction);

private:
    void Initialization() override;

    float _rotationSmoothTime = 0;
    float _rotationForceSmoothTime = 0;  ///< The share that `ForceDirection` closes, 0..1.
    Ref<SceneObject> _model;
    Ref<SceneObject> _mainCamera;
    float _targetRotation = 0;
    float _rotationVelocity = 0;
    Vector3 _direction;
};

}  // namespace hop
