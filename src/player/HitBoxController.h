#pragma once

#include "engine/Core.h"

namespace hop {

class Health;
class PlayerController;
class RecycleObject;

/// Acts on what the character touches: platforms, traps, pickups and ice.
class HitBoxController : public Component {
public:
    static void Describe(Schema<HitBoxController>& schema);

private:
    void OnStart() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void TouchTrap(const SceneObject& touched);
    void TouchPickup(SceneObject& touched);

    Ref<PlayerController> _playerController;
    Template<RecycleObject> _recycleVFXCoin;
    Template<RecycleObject> _recycleVFXStun;
    Ref<Health> _health;
    Ref<Collider> _platform;  ///< The last one touched, as is the ice.
    Ref<Collider> _ice;
};

}  // namespace hop
