#pragma once

#include "enemies/robots/Catcher.h"
#include "engine/math/Bounds.h"
#include "engine/navigation/Navigation.h"

namespace hop {

/// A guard or a boss. While the player is near it wanders about its area, and chases a player whom its zone reports.
class BotController : public Catcher {
public:
    static void Describe(Schema<BotController>& schema);

    BotController() : Catcher(/*isSkipLevel=*/false) {}

    /// Opens its door, if it has one, falls over and is gone a little later.
    void Die();
    /// Catches the player, wherever they are.
    void AttackPlayer();
    /// Walks on, after a moment.
    void ResetAttack();

    Ref<Collider> WalkArea;
    CallbackList<> OnDead;
    bool canCompletePath = false;  ///< The last search for a way to the player found one.

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void CaculateChasing();
    void ChasingPlayer(Vector3 target);
    void RandomWalk();
    void RandomPatrol();
    Vector3 RandomNewWalkPos(const Bounds& bounds) const;
    Routine DieAnim();

    float _walkSpeed = 1.5f;
    float _runSpeed = 3.5f;
    float _distanceRange = 1.5f;  ///< So near the end of its path, it picks the next point.
    float _distanceActive = 0;    ///< It stands still while the player is further away.

    Vector3 _currentRandomPos;  ///< Zero while none has been drawn.
    bool _isMove = false;
    NavPath _path;
};

}  // namespace hop
