#pragma once

#include "level/TargetZone.h"

namespace hop {

class Animator;
class PlayerController;

/// Swallows the player and shoots the player out again.
class Cannon : public TargetZone {
public:
    static void Describe(Schema<Cannon>& schema);

    /// The "Hit" animation calls it. Does nothing unless a shot is armed.
    void Shoot();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;
    void Hold(PlayerController& player);
    void Fire();
    void LetGo();
    Routine ArmLater();

    float _forceUp = 0;         ///< Height of the shot.
    float _forceDirection = 0;  ///< Its level speed.
    float _delayShoot = 1;
    Ref<SceneObject> _pointShoot;  ///< Where the player waits. Its forward axis aims the shot.
    AuthoredEvent<> _actionShoot;
    Ref<Animator> _anim;
    Ref<PlayerController> _loaded;
    Action _shootAction;    ///< The armed shot.
    bool _isShoot = false;  ///< Busy, from taking the player in until a while after the shot.
};

}  // namespace hop
