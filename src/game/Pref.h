/*
 * Gathers the keys under which progress is saved and puts typed getters and setters over some of
 * them. Fixed keys are used as they stand, while prefixes go through KeyOf with an ID to give one
 * key per item. The accessors hold no state: each call goes to the Store, so callers share what
 * was last set there.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Text.h"
#include "engine/store/Store.h"

namespace hop {

/// The saved keys that several features share.
namespace KeyPref {

inline constexpr std::string_view IS_EQUIP_WEAPON = "IsEquipWeapon";
inline constexpr std::string_view IS_EQUIP_KEY = "IsEquipKey";
inline constexpr std::string_view SLOT_PET = "SLOT_PET";
inline constexpr std::string_view KEY_PET_COLLECTION = "KEY_PET_COLLECTION";
inline constexpr std::string_view KEY_RATE_US = "KEY_RATE_US";
inline constexpr std::string_view KEY_INDEX_PLAY = "KEY_INDEX_PLAY";
inline constexpr std::string_view KEY_COIN = "KEY_COIN";
// The index of a level scene in SceneIngameName, so reordering that enum would send saved players
// to another level.
inline constexpr std::string_view MAP = "MAP";
// The quoted text, not the constant's name, is what finds a saved value. Changing the text would
// leave existing saves unread.
inline constexpr std::string_view KEY_WEAPON_ID_USE = "WEAPON_USE";
inline constexpr std::string_view KEY_SKIN = "SkinCharacter";
inline constexpr std::string_view KEY_LEVEL_PLAYER = "KEY_LEVEL_PLAYER";
inline constexpr std::string_view KEY_EXP_PLAYER = "KEY_EXP_PLAYER";
inline constexpr std::string_view IS_SHOW_GACHA_PET = "IS_SHOW_GACHA_PET";
inline constexpr std::string_view KEY_FINISH_TUTORIAL_UI_GACHA_PET = "KEY_FINISH_TUTORIAL_UI_GACHA_PET";

// Prefixes, for `KeyOf`.
inline constexpr std::string_view CHECK_POINT = "CHECK_POINT";
inline constexpr std::string_view AMOUNT_ADS_VIEW_CLAMP_EGG = "AMOUNT_ADS_VIEW_CLAMP_EGG";
// The underscore belongs to the key: ID 7 gives KEY_TRIGGER_LEVEL_UNLOCK_7.
inline constexpr std::string_view KEY_TRIGGER_LEVEL_UNLOCK = "KEY_TRIGGER_LEVEL_UNLOCK_";

}  // namespace KeyPref

namespace PSConst {

// Completed with a character's ID, so character 4 is saved under Item_Character_Buy4.
inline constexpr std::string_view BUY_ITEM = "Item_Character_Buy";  ///< A prefix.
inline constexpr std::string_view TIME_PLAY = "Time_play";

}  // namespace PSConst

/// A composite key: the prefix and an id or a name, with nothing between them.
template <class Id>
std::string KeyOf(std::string_view prefix, const Id& id) {
    return Format("{}{}", prefix, id);
}

/// Typed access to saved values.
namespace Pref {

// DataManager reports a saved slot count above this but does not lower it.
inline int MaxSlotPet() {
    return 5;
}

inline int SlotPet() {
    // The 3 is the fallback for a player with no saved count.
    return Store::GetInt(KeyPref::SLOT_PET, 3);
}
inline void SetSlotPet(int slots) {
    Store::SetInt(KeyPref::SLOT_PET, slots);
}

inline bool IsEquipWeapon() {
    return Store::GetBool(KeyPref::IS_EQUIP_WEAPON);
}
inline void SetIsEquipWeapon(bool isEquipped) {
    Store::SetBool(KeyPref::IS_EQUIP_WEAPON, isEquipped);
}

inline bool IsEquipKey() {
    return Store::GetBool(KeyPref::IS_EQUIP_KEY);
}
inline void SetIsEquipKey(bool isEquipped) {
    Store::SetBool(KeyPref::IS_EQUIP_KEY, isEquipped);
}

/// The ID of the character that is worn.
inline int Skin() {
    // ID 0 stands for the free character, which the character list resolves by itself.
    return Store::GetInt(KeyPref::KEY_SKIN);
}
inline void SetSkin(int id) {
    Store::SetInt(KeyPref::KEY_SKIN, id);
}

inline int Level() {
    return Store::GetInt(KeyPref::KEY_LEVEL_PLAYER);
}
inline void SetLevel(int level) {
    Store::SetInt(KeyPref::KEY_LEVEL_PLAYER, level);
}

/// Experience inside the current level.
inline int ExpLevel() {
    return Store::GetInt(KeyPref::KEY_EXP_PLAYER);
}
inline void SetExpLevel(int exp) {
    Store::SetInt(KeyPref::KEY_EXP_PLAYER, exp);
}

}  // namespace Pref
}  // namespace hop
