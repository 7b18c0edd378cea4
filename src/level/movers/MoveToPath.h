#pragma once

#include "level/movers/PathMove.h"
#include "toolkit/pools/RecycleObject.h"

namespace hop {

/// Follows a path at an even speed, in physics steps.
class MoveToPath : public RecycleObject {
public:
    static void Describe(Schema<MoveToPath>& schema);

    /// Puts it on the path's first point and sets it going.
    void Init(PathMove* pathMove);
    void MovePath() { Init(_pathMove); }
    void ResetPath() { Init(_pathMove); }

    /// Over the last physics step in which it moved.
    Vector3 Velocity() const { return _velocity; }

    bool IsRotatePath = false;  ///< It turns to face the way it goes.

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<PathMove> _pathMove;
    float _speed = 0;
    float _speedRotate = 0;
    bool _isAutoMovePath = false;
    Vector3 _velocity;
    Ref<SceneObject> _point;  ///< Where it is heading; none once the path has ended.
    int _currentIndex = 0;
};

/// Sends one pooled mover after another down a path.
class ObjSpawnMoveToPath : public Component {
public:
    static void Describe(Schema<ObjSpawnMoveToPath>& schema);

private:
    void OnEnable() override;
    void OnFrame() override;
    void Spawn();

    float _waitForStart = 0;
    float _timeRespawn = 0;
    Ref<PathMove> _pathMove;
    Template<MoveToPath> _poolerObj;
    float _time = 0;
    bool _isActive = false;
};

}  // namespace hop
