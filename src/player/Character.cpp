/*
 * Collects the abilities once at creation, hands them the controller and this character, and later
 * passes death and revival on to them in the order they were found.
 */
#include "player/Character.h"

#include "game/data/WeaponCatalog.h"
#include "player/PlayerController.h"
#include "player/abilities/CharacterAbilities.h"

namespace hop {

void Character::Describe(Schema<Character>& schema) {
    schema.Needs<PlayerController>();
    schema.Field("ListInventories", &Character::ListInventories);
}

void Character::OnCreate() {
    _playerControl = Get<PlayerController>();
    for (CharacterAbilities* ability : Object().GetAllInChildren<CharacterAbilities>()) {
        // An ability is initialised before it joins the list, so OnDead and OnRevive reach only
        // those that know their controller.
        ability->Initialization(*_playerControl, *this);
        _listAbilities.emplace_back(ability);
    }
}

AnimState* Character::Anim() const {
    return _playerControl ? _playerControl->Anim() : nullptr;
}

void Character::OnDead() {
    for (CharacterAbilities* ability : _listAbilities) {
        if (ability) ability->OnDead();
    }
}

void Character::OnRevive() {
    for (CharacterAbilities* ability : _listAbilities) {
        if (ability) ability->OnRevive();
    }
}

}  // namespace hop
