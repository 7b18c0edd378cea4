#pragma once

#include <string_view>

#include "engine/Core.h"

namespace hop {

class Animator;

/// Each is the name of an animator trigger.
enum class PlayerAnimState {
    none,
    walk,
    run,
    idle,
    jump,
    fly,
    lader,
    attack,
    dead,
    fall,
    interact,
    slide,
    attackProjectile,
    Glider,
};

/// Each is the name of an animator bool.
enum class PlayerAnimBoolState { IsMoving, IsGround, IsFly, IsLock };

/// How the player, the bots and the robots drive the animator on or below their model.
class AnimState : public Component {
public:
    /// The last state asked for.
    PlayerAnimState State() const { return _playerState; }
    /// Fires the state's trigger, unless it was the last one asked for.
    void SetState(PlayerAnimState state);
    void BoolState(PlayerAnimBoolState state, bool isActive);
    void SetFloat(std::string_view name, float value);
    void SetSpeed(float speed);
    void SetBazooka(bool isBazooka);

private:
    void OnCreate() override { FindAnimator(); }
    Animator* FindAnimator();

    Ref<Animator> _animator;
    PlayerAnimState _playerState = PlayerAnimState::none;
};

}  // namespace hop
