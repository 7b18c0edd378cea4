#pragma once

#include "level/TargetZone.h"

namespace hop {

/// The ball that the player rolls up and launches. It grows by what it eats, and bursts on a target.
class Snowball : public TargetZone {
public:
    static void Describe(Schema<Snowball>& schema);

    float MaxScale() const { return _maxScale; }
    /// Brings it to rest.
    void ResetBall();
    /// Sends it rolling along a unit vector.
    void SetDestination(Vector3 direction);

private:
    void OnEnable() override { ResetBall(); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void Eat(SceneObject& food);
    void BurstOn(SceneObject& target);

    float _damage = 0;  ///< For each unit of scale.
    LayerMask _eatMask;
    float _speed = 0;
    float _scaleValue = 0;  ///< Growth for each thing eaten.
    Ref<SceneObject> _vfx;
    Template<> _explosion;
    float _maxScale = 150;
    float _timeLife = 10;
    float _lifeTime = 0;
    bool _isMove = false;
    Vector3 _direction;
};

}  // namespace hop
