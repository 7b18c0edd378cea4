#pragma once

#include <string_view>

namespace hop {

class AnimState;
class PlayerController;

/// One mode of a state machine.
class IState {
public:
    virtual ~IState() = default;

    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixUpdate() = 0;
    virtual void OnExit() = 0;
};

/// Base of the player's movement states. A state only chooses which of the controller's motions, or which ability,
/// runs in each step.
class PlayerStateMachine : public IState {
public:
    PlayerStateMachine(PlayerController& player, std::string_view name) : _player(player), _name(name) {}

    std::string_view Name() const { return _name; }

    void OnEnter() override;
    void OnExit() override;
    void OnFixUpdate() override {}
    void OnUpdate() override {}
    /// Gives the model this state's pose and gear. A skin put on in mid-state needs them too.
    virtual void DressModel() {}

protected:
    /// Asked anew each time, since it changes with every skin. Null without a model, and for a dead one, which no
    /// pose may wake.
    AnimState* Anim() const;

    PlayerController& _player;

private:
    std::string_view _name;
};

}  // namespace hop
