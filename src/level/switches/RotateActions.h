#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "level/switches/InteractSwitch.h"

namespace hop {

/// Swings its object between two local rotations.
class InteractRotate : public InteractSwitch {
public:
    static void Describe(Schema<InteractRotate>& schema);

    void ActiveSwitch() override;
    void UnActive() override { Tween::LocalRotate(this, Object(), Euler(_eulerStart), _duration); }

private:
    void Initialization() override { Object().SetLocalRotation(Euler(_eulerStart)); }

    Vector3 _eulerStart;
    Vector3 _eulerRotate;
    float _duration = 0;
    Ease _ease = Ease::Unset;
};

/// Swings an object between two world rotations.
class RotatePlatform : public InteractSwitch {
public:
    static void Describe(Schema<RotatePlatform>& schema);

    void ActiveSwitch() override;
    void UnActive() override { Tween::Rotate(this, Turned(), Euler(_offEuler), _duration); }

private:
    void Initialization() override { Turned().SetRotation(Euler(_offEuler)); }
    SceneObject& Turned() const { return _objRotate ? *_objRotate : Object(); }

    Vector3 _offEuler;
    Vector3 _onEuler;
    Ref<SceneObject> _objRotate;
    float _duration = 0;
};

/// Once activated, turns through a circle of steps for as long as it stays enabled.
class RotateAction : public InteractSwitch {
public:
    /// Only `Loop` runs.
    enum class RotateType { Loop, Linear };

    struct RotateData {
        static void Describe(Schema<RotateData>& schema);

        Vector3 Angle;  ///< From the rotation at enabling, not from the step before.
        float Duration = 0;
        float Delay = 0;
        hop::Ease Ease = hop::Ease::Unset;
        AuthoredEvent<> CallBack;
    };

    static void Describe(Schema<RotateAction>& schema);

    void ActiveSwitch() override;

private:
    void OnCreate() override { _currentRotation = Object().EulerAngles(); }
    void OnEnable() override;
    void OnDisable() override;
    void FinishStep(RotateData& step);

    RotateType _rotateType = RotateType::Loop;
    std::vector<RotateData> _arrRotate;
    Ref<SceneObject> _target;
    UpdateType _updateType = UpdateType::Frame;
    size_t _index = 0;
    bool _isActive = false;
    Tween _sequece;
    Vector3 _currentRotation;
};

}  // namespace hop
