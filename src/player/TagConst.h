/*
 * Names the object tags as compile-time constants, so that code can share one spelling of each.
 * The views point at string literals, which live as long as the program.
 */
#pragma once

#include <string_view>

/// The tags of the objects in a level.
namespace hop::TagConst {

inline constexpr std::string_view PLAYER = "Player";
// The constant is plural but the tag is singular.
inline constexpr std::string_view LADDERS = "Ladder";
inline constexpr std::string_view WEAPON = "Weapon";
inline constexpr std::string_view OBJ_BREAK = "ObjBreak";
inline constexpr std::string_view TRAP = "Trap";
// A separate tag from "Trap", so a whole-string comparison with one does not match the other.
inline constexpr std::string_view TRAP_TELE = "TrapTele";
inline constexpr std::string_view KEY = "Key";
inline constexpr std::string_view BOX = "Box";
inline constexpr std::string_view BAZOOKA = "Bazooka";
// This tag and "Robot Reward" contain a space, which is part of the value.
inline constexpr std::string_view BAZOOKA_BOSS = "Bazooka Boss";
inline constexpr std::string_view BOT_AREA = "BotArea";
inline constexpr std::string_view ROBOT_REWARD = "Robot Reward";
inline constexpr std::string_view COIN = "Coin";
inline constexpr std::string_view MEDICINE_STUN = "MedicineStun";
inline constexpr std::string_view JETPACK_TRIGGER = "JetpackTrigger";

}  // namespace hop::TagConst
