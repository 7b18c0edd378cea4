/*
 * Builds and controls a looping or single tween sequence that carries an object out by an offset
 * and optionally back. Activation clears the previous run, places the object, waits, and then
 * builds the sequence from legs and rests. Subclasses supply the rests and may choose another
 * starting place. The trigger-driven platform pauses and resumes that same sequence rather than
 * building a new one for each visit.
 */
#include "level/movers/TweenMovers.h"

#include "level/TargetZone.h"

namespace hop {

void TweenMover::Describe(Schema<TweenMover>& schema) {
    schema.Field("_addPos", &TweenMover::_addPos);
    schema.Field("_easeOut", &TweenMover::_easeOut);
    schema.Field("_easeIn", &TweenMover::_easeIn);
    schema.Field("_waitForStart", &TweenMover::_waitForStart);
    schema.Field("_timeIn", &TweenMover::_timeIn).Within(0);
    schema.Field("_timeOut", &TweenMover::_timeOut).Within(0);
    schema.Field("_isLoop", &TweenMover::_isLoop);
    schema.Field("_hasReturn", &TweenMover::_hasReturn);
    schema.Field("_isAwake", &TweenMover::_isAwake);
    schema.Field("_updateType", &TweenMover::_updateType);
    schema.Field("_eventOut", &TweenMover::_eventOut);
    schema.Field("_eventIn", &TweenMover::_eventIn);
    schema.Operation("Active", &TweenMover::Active);
    schema.Operation("ForcePrevius", &TweenMover::ForcePrevius);
    schema.Operation("ForceMove", &TweenMover::ForceMove);
}

void TweenMover::OnEnable() {
    // Being switched on again restarts the cycle from the beginning if the mover is set to run by
    // itself.
    if (_isAwake) Active();
}

void TweenMover::Active() {
    // The pending wait and the old sequence must both end before the object is placed. A surviving
    // wait would build a second sequence, and a surviving tween would go on moving the object.
    StopRoutines();
    _tweenOut.Kill();
    PlaceAtStart();
    Start(StartMove());
}

void TweenMover::PlaceAtStart() {
    if (_isSetup) {
        Object().SetPosition(_previusPos);
    } else {
        // Only the first activation may record the position: a later one can catch the object in
        // mid-travel, and its start would drift.
        _previusPos = Object().Position();
        _isSetup = true;
    }
}

void TweenMover::ForcePrevius() {
    if (!HasStart()) return;
    Object().SetPosition(_previusPos);
    _tweenOut.Kill();
    // With the flag cleared, the next rider on a trigger-driven platform causes a full activation
    // instead of resuming a killed tween.
    _hasSequence = false;
}

void TweenMover::ForceMove() {
    // The latch matters where no start is recorded, as the offset would then be added again on
    // each call.
    if (_isForceSetup) return;
    _isForceSetup = true;
    if (HasStart()) Object().SetPosition(_previusPos);
    Object().SetLocalPosition(Object().LocalPosition() + _addPos);
}

Routine TweenMover::StartMove() {
    co_await Seconds{_waitForStart};
    Move();
}

void TweenMover::Move() {
    const Pauses pauses = Rests();
    _tweenOut = Tween::Sequence(this);
    _hasSequence = true;
    _tweenOut.Append(Leg(_addPos, _timeOut, _easeOut, _eventOut)).AppendInterval(pauses.AfterOut);
    // The return leg is the exact opposite of the first, so the object ends where it began. With
    // moves of 1 second and rests of 0.5, a full cycle lasts 3 seconds.
    if (_hasReturn) _tweenOut.Append(Leg(-_addPos, _timeIn, _easeIn, _eventIn)).AppendInterval(pauses.AfterReturn);
    _tweenOut.SetLoops(_isLoop ? Tween::kForever : 1).SetAutoKill(false).SetUpdate(_updateType);
}

Tween TweenMover::Leg(Vector3 offset, float duration, Ease ease, AuthoredEvent<>& arrived) {
    // The callback holds the event by reference, so pass only events that outlive the tween, such
    // as this component's own fields.
    return Tween::LocalMoveBy(this, Object(), offset, duration).SetEase(ease).OnComplete([&arrived] {
        arrived.Invoke();
    });
}

void MoveShuttle::Describe(Schema<MoveShuttle>& schema) {
    schema.Extends<TweenMover>();
    schema.Field("_timeDelay", &MoveShuttle::_timeDelay).Within(0);
}

void MoveTween::Describe(Schema<MoveTween>& schema) {
    schema.Extends<TweenMover>();
    schema.Field("_timeDelayIn", &MoveTween::_timeDelayIn).Within(0);
    schema.Field("_timeDelayOut", &MoveTween::_timeDelayOut).Within(0);
    schema.Field("_refPosition", &MoveTween::_refPosition);
}

void MoveTween::PlaceAtStart() {
    // The reference point is read on each activation, so the start follows it if it has moved.
    if (_refPosition) {
        Object().SetPosition(_refPosition->Position());
    } else {
        TweenMover::PlaceAtStart();
    }
}

void HolderMovingPlatform::Describe(Schema<HolderMovingPlatform>& schema) {
    schema.Extends<MoveShuttle>();
    schema.Field("_targetMask", &HolderMovingPlatform::_targetMask).Required();
}

void HolderMovingPlatform::OnTriggerEnter(Collider& other) {
    if (_isMoving || !IsOnLayers(other, _targetMask)) return;
    _isMoving = true;
    // A paused sequence goes on from where it stopped. Without one, the platform is placed at its
    // start and waits before it first moves.
    if (HasSequence()) {
        _tweenOut.Play();
    } else {
        Active();
    }
}

void HolderMovingPlatform::OnTriggerExit(Collider& other) {
    if (!_isMoving || !IsOnLayers(other, _targetMask)) return;
    _isMoving = false;
    _tweenOut.Pause();
}

}  // namespace hop
