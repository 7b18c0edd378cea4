#pragma once

#include "level/switches/InteractSwitch.h"

namespace hop {

/// Slides its object by an offset, for good.
class InteractMoveNormal : public InteractSwitch {
public:
    static void Describe(Schema<InteractMoveNormal>& schema);

    void ActiveSwitch() override;

private:
    void Initialization() override { _originPosition = Object().Position(); }

    Vector3 _targetDirection;  ///< In the object's own directions.
    float _duration = 0;
    float _delay = 0;
    Vector3 _originPosition;
};

/// Takes a platform to one point when activated, and to another when deactivated.
class InteractMovePlatform : public InteractSwitch {
public:
    static void Describe(Schema<InteractMovePlatform>& schema);

    void ActiveSwitch() override;
    void UnActive() override { HeadFor(_startPlatform, _speedUnactive); }

private:
    void OnPhysicsStep() override;
    void HeadFor(const SceneObject* point, float speed);

    Ref<SceneObject> _startPlatform;
    Ref<SceneObject> _endPlatform;
    float _speedActive = 5;
    float _speedUnactive = 15;
    bool _isMoving = false;
    Vector3 _targetPoint;
    float _speed = 0;
};

}  // namespace hop
