#pragma once

#include "level/TargetZone.h"

namespace hop {

class Animator;
class PlayerController;

/// Sends what enters it to another portal. One that has received stays busy, so a pair works one way unless the scene
/// frees it again.
class Portal : public TargetZone {
public:
    static void Describe(Schema<Portal>& schema);

    /// Receives an object: puts it at the arrival point, and hides it until `TriggerTeleport`.
    void Teleport(SceneObject& objTeleport);
    /// Lets the object out. The "Hit" animation calls it.
    void TriggerTeleport();

    /// Busy: it sends nothing.
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

    Ref<Portal> _portal;
    Ref<SceneObject> _pointSpawn;
    bool _isActive = false;
    Ref<Animator> _anim;
    Ref<SceneObject> _targetTeleport;
    Ref<PlayerController> playerController;
};

}  // namespace hop
