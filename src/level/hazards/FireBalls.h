#pragma once

#include <vector>

#include "level/movers/MoveToPath.h"
#include "toolkit/pools/PoolerObject.h"

namespace hop {

/// Sends one fireball after another down a path.
class FireBall : public Component {
public:
    static void Describe(Schema<FireBall>& schema);

private:
    void OnFrame() override;

    float _timeRespawn = 0;
    Ref<PathMove> _pathMove;
    PoolerObject<MoveToPath> _pooler;
    float _time = 0;
};

/// Lets out one fireball after another. Each flies, and switches itself off, by its own components.
class SpawnFireBall : public Component {
public:
    static void Describe(Schema<SpawnFireBall>& schema);

private:
    void OnFrame() override;
    void Spawn();

    Template<> _fireBallTemplate;
    float _timeSpawn = 4;
    float _time = 0;
    std::vector<Ref<SceneObject>> _listFireBall;
};

}  // namespace hop
