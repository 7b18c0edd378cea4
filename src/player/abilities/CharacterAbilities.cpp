/*
 * Checks that an ability sits on or below a Character, and gives it the player, the character and
 * their shared data.
 */
#include "player/abilities/CharacterAbilities.h"

#include "player/Character.h"
#include "player/CharacterData.h"
#include "player/PlayerController.h"

namespace hop {

void CharacterAbilities::Describe(Schema<CharacterAbilities>& schema) {
    schema.Check([](const CharacterAbilities& ability, const Value& value) {
        if (value.IsOutOfContext() || ability.Object().GetInParents<Character>()) return;
        value.Fail("an ability needs a Character on its object or above it");
    });
}

void CharacterAbilities::Initialization(PlayerController& player, Character& character) {
    _player = &player;
    _character = &character;
    _characterData = player.Get<CharacterData>();
    // Called last, so that an override can already use _player, _character and _characterData.
    Initialization();
}

}  // namespace hop
