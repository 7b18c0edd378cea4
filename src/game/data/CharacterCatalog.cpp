/*
 * Resolves character IDs to their data, model and avatar, and keeps ownership in the Store under a
 * key made from the ID. Init files the roster by ID, and the public getters then go through Find.
 * ID 0 leads to one of two free variants, chosen by the remote configuration at each call. The
 * getters differ in what they do when Find comes back empty.
 */
#include "game/data/CharacterCatalog.h"

#include "engine/render/Picture.h"
#include "game/Pref.h"
#include "game/data/Lookup.h"
#include "services/AppServicesUtil.h"
#include "toolkit/pools/RecycleObject.h"
#include "toolkit/sound/SoundName.h"

namespace hop {

void CharacterDataAsset::Describe(Schema<CharacterDataAsset>& schema) {
    schema.Field("Name", &CharacterDataAsset::Name);
    schema.Field("ID", &CharacterDataAsset::ID);
    schema.Field("Model", &CharacterDataAsset::Model);
    schema.Field("Avatar", &CharacterDataAsset::Avatar);
    schema.Field("NameSoundCharacter", &CharacterDataAsset::NameSoundCharacter);
    schema.Field("BuyType", &CharacterDataAsset::BuyType);
    schema.Field("Coin", &CharacterDataAsset::Coin).Within(0);
    schema.Field("IsDefaultUnlock", &CharacterDataAsset::IsDefaultUnlock);
}

bool CharacterDataAsset::IsActive() const {
    // A default character counts as owned whatever is saved, so SetIsActive(false) does not take
    // it away.
    return IsDefaultUnlock || Store::GetBool(KeyOf(PSConst::BUY_ITEM, ID));
}

void CharacterDataAsset::SetIsActive(bool isActive) const {
    Store::SetBool(KeyOf(PSConst::BUY_ITEM, ID), isActive);
}

void CharacterListAsset::Describe(Schema<CharacterListAsset>& schema) {
    schema.Field("_listCharacters", &CharacterListAsset::_listCharacters);
    schema.Field("_modelFree", &CharacterListAsset::_modelFree).Required();
    schema.Field("_modelFreeBase", &CharacterListAsset::_modelFreeBase).Required();
}

void CharacterListAsset::Init() {
    IndexByID(_listCharacters, _dictData);
}

Template<RecycleObject> CharacterListAsset::GetCharacter(int id) const {
    Asset<CharacterDataAsset> character = Find(id);
    // A model is always sought, so an unknown ID such as 99 falls back to the free character.
    if (!character) character = Free();
    return character ? character->Model : Template<RecycleObject>();
}

Asset<CharacterDataAsset> CharacterListAsset::GetCharacterData(int id) const {
    Asset<CharacterDataAsset> character = Find(id);
    // Once the index is filled, an unknown ID gives an empty handle. The free character steps in
    // only while the index is empty.
    return !character && _dictData.empty() ? Free() : character;
}

Asset<Picture> CharacterListAsset::GetCharacterSprite(int id) const {
    const Asset<CharacterDataAsset> character = Find(id);
    return character ? character->Avatar : Asset<Picture>();
}

void CharacterListAsset::AutoAssignCharacterIDs() {
    for (int i = 0; i < std::ssize(_listCharacters); ++i) {
        // An empty entry still uses up its number: with a gap at 1, the next character gets 2. IDs
        // are part of the purchase keys, so a new order reassigns saved ownership.
        if (_listCharacters[i]) _listCharacters[i]->ID = i;
    }
}

Asset<CharacterDataAsset> CharacterListAsset::Free() const {
    return AppServicesUtil::Instance().IsShowCharacter() ? _modelFree : _modelFreeBase;
}

Asset<CharacterDataAsset> CharacterListAsset::Find(int id) const {
    if (!_dictData.empty()) return id == 0 ? Free() : Lookup(_dictData, id);

    // Before the index is filled the list is searched in order, and here 0 is matched like any
    // other ID.
    for (const Asset<CharacterDataAsset>& character : _listCharacters) {
        if (character && character->ID == id) return character;
    }
    return nullptr;
}

}  // namespace hop
