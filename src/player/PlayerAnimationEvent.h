#pragma once

#include "engine/Core.h"

namespace hop {

class PlayerController;
class PlayerStateMachine;
class PlayerWeapon;

/// Passes the events of a model's animations on to the player who wears it. On a bot it does nothing.
class PlayerAnimationEvent : public Component {
public:
    static void Describe(Schema<PlayerAnimationEvent>& schema);

    void Init(PlayerController& player);

    void Attack();
    void EndAttack();
    void Interact() {}
    void EndInteract();

private:
    void Finish(const PlayerStateMachine& action);

    Ref<PlayerController> _playerController;
    Ref<PlayerWeapon> _playerWeapon;
};

}  // namespace hop
