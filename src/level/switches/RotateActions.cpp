/*
 * Turns objects by tween, either between two fixed rotations or, in RotateAction, through a list
 * of steps. RotateAction keeps itself going: ActiveSwitch starts the step at _index, and its
 * completion runs FinishStep, which moves on and calls ActiveSwitch again. Disabling kills the
 * tween, and after enabling the circle waits for a new activation.
 */
#include "level/switches/RotateActions.h"

namespace hop {

void InteractRotate::Describe(Schema<InteractRotate>& schema) {
    schema.Extends<InteractSwitch>();
    schema.Field("_eulerStart", &InteractRotate::_eulerStart);
    schema.Field("_eulerRotate", &InteractRotate::_eulerRotate);
    schema.Field("_duration", &InteractRotate::_duration).Within(0);
    schema.Field("_ease", &InteractRotate::_ease);
}

void InteractRotate::ActiveSwitch() {
    // Comes before the tween because a first activation may still have to put the object at
    // _eulerStart.
    InteractSwitch::ActiveSwitch();
    Tween::LocalRotate(this, Object(), Euler(_eulerRotate), _duration).SetEase(_ease);
}

void RotatePlatform::Describe(Schema<RotatePlatform>& schema) {
    schema.Extends<InteractSwitch>();
    schema.Field("_offEuler", &RotatePlatform::_offEuler);
    schema.Field("_onEuler", &RotatePlatform::_onEuler);
    schema.Field("_objRotate", &RotatePlatform::_objRotate);
    schema.Field("_duration", &RotatePlatform::_duration).Within(0);
}

void RotatePlatform::ActiveSwitch() {
    InteractSwitch::ActiveSwitch();
    Tween::Rotate(this, Turned(), Euler(_onEuler), _duration);
}

void RotateAction::RotateData::Describe(Schema<RotateData>& schema) {
    schema.Field("Angle", &RotateData::Angle);
    schema.Field("Duration", &RotateData::Duration).Within(0);
    schema.Field("Delay", &RotateData::Delay).Within(0);
    schema.Field("Ease", &RotateData::Ease);
    schema.Field("CallBack", &RotateData::CallBack);
}

void RotateAction::Describe(Schema<RotateAction>& schema) {
    schema.Extends<InteractSwitch>();
    schema.Field("_rotateType", &RotateAction::_rotateType);
    schema.Field("_arrRotate", &RotateAction::_arrRotate);
    schema.Field("_target", &RotateAction::_target);
    schema.Field("_updateType", &RotateAction::_updateType);
}

void RotateAction::OnEnable() {
    _currentRotation = Object().EulerAngles();
    _index = 0;
}

void RotateAction::OnDisable() {
    _sequece.Kill();
    _isActive = false;
}

void RotateAction::ActiveSwitch() {
    if (_arrRotate.empty() || _isActive || _rotateType != RotateType::Loop) return;
    // FinishStep only counts up, so the wrap happens here: with three steps, 3 becomes 0. The
    // check for an empty list must stay ahead of this division.
    _index %= _arrRotate.size();
    RotateData& step = _arrRotate[_index];
    if (!_target) _target = &Object();
    _sequece.Kill();
    _isActive = true;
    // Steps do not add up: from a base of 10 degrees, angles of 90 and 180 lead to 100 and then
    // 190.
    _sequece = Tween::Rotate(this, *_target, Euler(_currentRotation + step.Angle), step.Duration);
    _sequece.SetEase(step.Ease).SetDelay(step.Delay).SetUpdate(_updateType);
    // The callback refers into _arrRotate, so the list must not be resized while a step runs.
    _sequece.OnComplete([this, &step] { FinishStep(step); });
}

void RotateAction::FinishStep(RotateData& step) {
    step.CallBack.Invoke();
    // Must be cleared before ActiveSwitch is called below, which would otherwise return at its
    // guard and end the circle.
    _isActive = false;
    ++_index;
    if (IsLive()) ActiveSwitch();
}

}  // namespace hop
