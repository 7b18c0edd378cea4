/*
 * Two timed launchers, each checking its countdown every frame. One takes movers from a pool and
 * sends them down a path; the other keeps its own list of balls and reuses those that have
 * switched themselves off.
 */
#include "level/hazards/FireBalls.h"

#include "toolkit/Countdown.h"

namespace hop {

void FireBall::Describe(Schema<FireBall>& schema) {
    schema.Field("_timeRespawn", &FireBall::_timeRespawn).Within(0);
    schema.Field("_pathMove", &FireBall::_pathMove);
    schema.Field("_pooler", &FireBall::_pooler).Required();
}

void FireBall::OnFrame() {
    if (!IsDue(_time, _timeRespawn)) return;
    MoveToPath& mover = _pooler.SpawnRecycle();
    // Init comes before the activation, so that the ball sets out from the head of the path and
    // not from where its last flight ended.
    mover.Init(_pathMove);
    mover.Object().SetActive(true);
}

void SpawnFireBall::Describe(Schema<SpawnFireBall>& schema) {
    schema.Field("_fireBallTemplate", &SpawnFireBall::_fireBallTemplate).Required();
    schema.Field("_timeSpawn", &SpawnFireBall::_timeSpawn).Within(0);
}

void SpawnFireBall::OnFrame() {
    if (IsDue(_time, _timeSpawn)) Spawn();
}

void SpawnFireBall::Spawn() {
    for (SceneObject* ball : _listFireBall) {
        // A ball that is still active is still in flight and must not be pulled back.
        if (!ball || ball->IsActiveSelf()) continue;
        ball->SetLocalPosition({});
        ball->SetLocalRotation({});
        ball->SetActive(true);
        return;
    }
    // No idle ball was found, so the list grows by one. With three balls in flight a fourth is
    // made; once one of them is off, the next call reuses it.
    _listFireBall.emplace_back(&_fireBallTemplate.Instantiate(Object().Position(), Object().Rotation(), &Object()));
}

}  // namespace hop
