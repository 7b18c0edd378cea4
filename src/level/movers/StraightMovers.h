#pragma once

#include "engine/Core.h"

namespace hop {

/// Slides a trap to and fro along its own up or forward axis.
class TrapMovement : public Component {
public:
    static void Describe(Schema<TrapMovement>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    float _distance = 1;  ///< To either side of where it is placed.
    bool _isVertical = true;
    float _speed = 0;
    Vector3 _startPos;
    Vector3 _endPos;
    Vector3 _targetPos;
    bool _isStartPos = false;  ///< It begins at the far end of its axis rather than the near one.
};

enum class MoveTypes { Linear, Loop };

/// Once activated, moves to an offset and stops there, or goes to and fro for good.
class ActionMove : public Component {
public:
    static void Describe(Schema<ActionMove>& schema);

    void Active() { _isMoving = true; }

private:
    void OnStart() override;
    void OnFrame() override;

    Vector3 _destination;  ///< In the object's own directions.
    MoveTypes _moveType = MoveTypes::Linear;
    float _speed = 0;
    Vector3 _origin;
    Vector3 _currentDestination;
    Vector3 _endDestination;
    bool _isMoving = false;
    bool _isMoveToDestination = false;
};

}  // namespace hop
