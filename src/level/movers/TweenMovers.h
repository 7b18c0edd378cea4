#pragma once

#include "engine/Core.h"
#include "engine/tween/Tween.h"

namespace hop {

/// Base of the movers that go out by an offset and, as a rule, back again.
class TweenMover : public Component {
public:
    static void Describe(Schema<TweenMover>& schema);

    /// Puts the object at its start and, after the wait, begins a new cycle.
    void Active();
    /// Ends the cycle, back at the start.
    void ForcePrevius();
    /// Jumps to the far end. It works once.
    void ForceMove();

protected:
    /// Seconds of rest after each of the two moves.
    struct Pauses {
        float AfterOut = 0;
        float AfterReturn = 0;
    };

    virtual Pauses Rests() const = 0;
    /// Records the start the first time, and returns to it later.
    virtual void PlaceAtStart();
    /// A sequence has been built and not given up by `ForcePrevius`. A new activation kills it, but it is still there.
    bool HasSequence() const { return _hasSequence; }

    Tween _tweenOut;

private:
    void OnEnable() final;
    Routine StartMove();
    void Move();
    Tween Leg(Vector3 offset, float duration, Ease ease, AuthoredEvent<>& arrived);
    bool HasStart() const { return !IsZero(_previusPos); }

    Vector3 _addPos;  ///< Added to the local position.
    Ease _easeOut = Ease::Unset;
    Ease _easeIn = Ease::Unset;
    float _waitForStart = 0;
    float _timeIn = 1;
    float _timeOut = 1;
    bool _isLoop = true;
    bool _hasReturn = true;
    bool _isAwake = true;
    UpdateType _updateType = UpdateType::PhysicsStep;
    AuthoredEvent<> _eventOut;
    AuthoredEvent<> _eventIn;
    Vector3 _previusPos;  ///< Its start, in the world.
    bool _isSetup = false;
    bool _isForceSetup = false;
    bool _hasSequence = false;
};

/// Rests equally long at both ends.
class MoveShuttle : public TweenMover {
public:
    static void Describe(Schema<MoveShuttle>& schema);

private:
    Pauses Rests() const final { return {_timeDelay, _timeDelay}; }

    float _timeDelay = 0.5f;
};

/// Has a rest of its own for each end, and may start from a reference point.
class MoveTween : public TweenMover {
public:
    static void Describe(Schema<MoveTween>& schema);

private:
    Pauses Rests() const override { return {.AfterOut = _timeDelayIn, .AfterReturn = _timeDelayOut}; }
    void PlaceAtStart() override;

    float _timeDelayIn = 0.5f;
    float _timeDelayOut = 0.5f;
    Ref<SceneObject> _refPosition;
};

/// A shuttle that runs only while a target stands in its trigger volume.
class HolderMovingPlatform : public MoveShuttle {
public:
    static void Describe(Schema<HolderMovingPlatform>& schema);

private:
    /// No exit comes for a rider who is on it now.
    void OnDisable() override { _isMoving = false; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    LayerMask _targetMask;
    bool _isMoving = false;
};

}  // namespace hop
