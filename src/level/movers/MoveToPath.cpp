/*
 * Moves objects along a path point by point, and launches pooled ones at intervals. Init sets the
 * first target; OnPhysicsStep closes in on it and, on arrival, asks the path for the next, until
 * there is none. The spawner waits out a start delay, then takes a mover from the pool whenever
 * its timer is due and starts it through the same Init.
 */
#include "level/movers/MoveToPath.h"

#include "level/movers/Approach.h"
#include "toolkit/Common.h"
#include "toolkit/Countdown.h"
#include "toolkit/pools/PoolerManager.h"

namespace hop {

void MoveToPath::Describe(Schema<MoveToPath>& schema) {
    schema.Extends<RecycleObject>();
    schema.Field("_pathMove", &MoveToPath::_pathMove);
    schema.Field("_speed", &MoveToPath::_speed);
    schema.Field("_speedRotate", &MoveToPath::_speedRotate);
    schema.Field("_isAutoMovePath", &MoveToPath::_isAutoMovePath);
    schema.Field("IsRotatePath", &MoveToPath::IsRotatePath);
    schema.Operation("Init", &MoveToPath::Init);
    schema.Operation("MovePath", &MoveToPath::MovePath);
    schema.Operation("ResetPath", &MoveToPath::ResetPath);
}

void MoveToPath::Init(PathMove* pathMove) {
    // A null path changes nothing: a mover already under way keeps its path, point and place.
    if (!pathMove) {
        Log::Error("Not path reference");
        return;
    }
    _pathMove = pathMove;
    _currentIndex = 0;
    _point = pathMove->GetStartPoint();
    if (!_point) return;
    Object().SetPosition(_point->Position());
    // Going to the start is a jump, not travel, and must not be drawn as a slide from the old
    // place.
    Object().SkipInterpolation();
}

void MoveToPath::OnStart() {
    if (_isAutoMovePath) MovePath();
}

void MoveToPath::OnPhysicsStep() {
    if (!_point || !_pathMove) return;
    const Vector3 from = Object().Position();
    const bool hasArrived = Approach(Object(), _point->Position(), _speed);
    const Vector3 ahead = _point->Position() - Object().Position();
    // The way ahead is measured after the move. Exactly on the point it is zero and gives no
    // direction to face, so the rotation is left alone.
    if (IsRotatePath && !IsZero(ahead)) {
        Object().SetRotation(Lerp(Object().Rotation(), LookRotation(ahead), _speedRotate * Time::Delta()));
    }
    // Taken from the ground really covered, so a step cut short at a point reports less than
    // _speed.
    _velocity = (Object().Position() - from) / Time::kPhysicsStep;
    if (!hasArrived) return;
    // Arrival means within kArrivalDistance, so it may head for the next point from up to 0.05
    // units away.
    ++_currentIndex;
    _point = _pathMove->GetNextPoint(_currentIndex);
}

void ObjSpawnMoveToPath::Describe(Schema<ObjSpawnMoveToPath>& schema) {
    schema.Field("_waitForStart", &ObjSpawnMoveToPath::_waitForStart);
    schema.Field("_timeRespawn", &ObjSpawnMoveToPath::_timeRespawn).Within(0);
    schema.Field("_pathMove", &ObjSpawnMoveToPath::_pathMove);
    schema.Field("_poolerObj", &ObjSpawnMoveToPath::_poolerObj);
}

void ObjSpawnMoveToPath::OnEnable() {
    // Each enabling closes the gate again, so the start delay holds for every one of them and not
    // just the first.
    _isActive = false;
    _time = 0;
    Start(Common::OnDelayFunc([this] { _isActive = true; }, _waitForStart));
}

void ObjSpawnMoveToPath::OnFrame() {
    if (_isActive && IsDue(_time, _timeRespawn)) Spawn();
}

void ObjSpawnMoveToPath::Spawn() {
    auto* mover = PoolerManager::Instance().Spawn<MoveToPath>(_poolerObj, true);
    if (!mover) return;
    mover->Object().SetParent(&Object());
    mover->Object().SetLocalScale(Vector3(1));
    // Init follows the change of parent and scale, so that the start position is set last, before
    // the mover is switched on.
    mover->Init(_pathMove);
    mover->Object().SetActive(true);
}

}  // namespace hop
