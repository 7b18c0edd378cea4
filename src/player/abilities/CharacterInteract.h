/*
 * Declares the ability that operates a switch when the interact button is clicked.
 */
#pragma once

#include "player/abilities/CharacterAbilities.h"

namespace hop {

class PlayerMultiTask;
struct EventButtonClick;

/// Works the switch in reach.
class CharacterInteract : public CharacterAbilities {
public:
    void Interact();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnEvent(const EventButtonClick& event);
    void InteractAction();
    // Waits for the given seconds, works the switch, then restores the button.
    Routine Active(float delay);

    // Holds the switch in reach; without it Interact does nothing.
    Ref<PlayerMultiTask> _playerMultiTask;
};

}  // namespace hop
