#pragma once

#include "engine/Core.h"

namespace hop {

class Character;
class CharacterData;
class PlayerController;

/// Base of the player's skills. The `Character` finds them and hands each one the player.
class CharacterAbilities : public Component {
public:
    static void Describe(Schema<CharacterAbilities>& schema);

    void Initialization(PlayerController& player, Character& character);

    virtual void OnEnter() {}
    virtual void OnRevive() {}
    virtual void OnExit() {}
    virtual void OnDead() {}

protected:
    virtual void Initialization() {}

    Ref<PlayerController> _player;
    Ref<Character> _character;
    Ref<CharacterData> _characterData;
};

}  // namespace hop
