#pragma once

#include <vector>

#include "toolkit/pools/RecycleObject.h"

namespace hop {

class ParticleSystem;
class RigidBody;

/// Flies straight until it touches something of its layers, hurts that and bursts. It never gives up by itself, so
/// its template needs a `Destructor`.
class Projectile : public RecycleObject {
public:
    static void Describe(Schema<Projectile>& schema);

    /// Arms it and sends it off along a unit direction.
    void Init(float damage, Vector3 direction, Action actionKill);

    bool IsDisable = false;  ///< It goes at the impact, and does not wait for its trails to fade.

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void SetFlying(bool isFlying);
    void Burst();

    float _speed = 0;
    LayerMask _targetMask;
    Template<RecycleObject> _objExplosion;
    bool _isShakeCamera = true;
    float _shakeIntensity = 0.5f;
    float _shakeDuration = 0.5f;
    std::vector<Ref<ParticleSystem>> _detached;  ///< Its trails.
    Ref<SceneObject> _projectile;                ///< Its visible body.
    Ref<Collider> _collider;
    Vector3 _direction;
    float _damage = 15;
    Ref<RigidBody> _rg;
    Action _actionKill;
};

}  // namespace hop
