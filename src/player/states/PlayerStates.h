#pragma once

#include "engine/Core.h"
#include "player/states/PlayerStateMachine.h"

namespace hop {

class CharacterGliding;
class CharacterSlide;
class PlayerMultiTask;
class PlayerWeapon;
enum class PlayerAnimState;

/// Standing, running, jumping and falling.
class OnGroundState : public PlayerStateMachine {
public:
    explicit OnGroundState(PlayerController& player);

    void OnEnter() override;
    void OnFixUpdate() override;
    void OnExit() override {}

private:
    Ref<CharacterSlide> _characterSlide;
};

/// Base of the states that keep the character's hands busy: they hold a pose and put the context button away.
class BusyState : public PlayerStateMachine {
public:
    BusyState(PlayerController& player, std::string_view name, PlayerAnimState pose);

    void OnEnter() override;
    void OnExit() override;
    void DressModel() override;

protected:
    /// Hides the context button while the hands are busy.
    void PutButtonAway();

private:
    Ref<PlayerMultiTask> _playerMultiTask;
    PlayerAnimState _pose;
};

/// Climbing.
class OnLadderState : public BusyState {
public:
    explicit OnLadderState(PlayerController& player);

    void OnUpdate() override;
};

/// Flying until the fuel is spent.
class OnJetPackState : public BusyState {
public:
    explicit OnJetPackState(PlayerController& player);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void DressModel() override;

    float _timeJetpack = 0;  ///< Seconds of flight left.

private:
    void CheckTime();
};

/// What the states that last for one animation share. An event of that animation normally ends them; this ends them
/// when the event never comes.
class AnimatedAction {
public:
    void Begin(const PlayerController& player);
    void Update(PlayerController& player);
    void End(PlayerController& player) const;

private:
    Quaternion _start;
    float _timeExit = 0;
    bool _isExit = false;
};

/// One step of the weapon's combo. The character moves on meanwhile.
class OnAttackState : public PlayerStateMachine {
public:
    explicit OnAttackState(PlayerController& player);

    void OnEnter() override;
    void OnUpdate() override { _action.Update(_player); }
    void OnFixUpdate() override;
    void OnExit() override;

private:
    Ref<PlayerWeapon> _playerWeapon;
    AnimatedAction _action;
};

/// Working a switch.
class OnInteractState : public BusyState {
public:
    explicit OnInteractState(PlayerController& player);

    void OnEnter() override;
    void OnUpdate() override { _action.Update(_player); }
    void OnExit() override;

private:
    AnimatedAction _action;
};

/// Sliding down a slope.
class OnSlideState : public PlayerStateMachine {
public:
    explicit OnSlideState(PlayerController& player);

    void OnEnter() override;
    void OnFixUpdate() override;
    void OnExit() override;

private:
    Ref<CharacterSlide> _characterSlide;
};

/// Hanging under the glider.
class OnGliderState : public PlayerStateMachine {
public:
    explicit OnGliderState(PlayerController& player);

    void OnEnter() override;
    void OnFixUpdate() override;
    void OnExit() override;
    void DressModel() override;

private:
    Ref<CharacterGliding> _characterGliding;
};

/// One of each, as a player owns them.
struct PlayerStates {
    explicit PlayerStates(PlayerController& player)
        : Ground(player),
          Ladder(player),
          Attack(player),
          JetPack(player),
          Interact(player),
          Slide(player),
          Glider(player) {}

    OnGroundState Ground;
    OnLadderState Ladder;
    OnAttackState Attack;
    OnJetPackState JetPack;
    OnInteractState Interact;
    OnSlideState Slide;
    OnGliderState Glider;
};

}  // namespace hop
