#pragma once

#include "engine/Core.h"

namespace hop {

class PlayerWeapon;
class Switch;
enum class ButtonType;

/// Decides what the context button does, and starts work on a switch that the character walks up to.
class PlayerMultiTask : public Component {
public:
    static void Describe(Schema<PlayerMultiTask>& schema);

    void ChangeType(ButtonType type);
    /// The attack, when there is a weapon and no switch in reach; otherwise no button.
    void ChangeToNormal();

    Ref<Switch> InteractSwitch;  ///< The switch in reach.

private:
    void OnStart() override;
    /// Whatever is switched off hears no exit.
    void OnDisable() override { InteractSwitch = nullptr; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    LayerMask _interactMask;
    Ref<PlayerWeapon> _playerWeapon;
    ButtonType _currentBtnType{};
};

}  // namespace hop
