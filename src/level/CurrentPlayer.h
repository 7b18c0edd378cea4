#pragma once

#include "game/GameManager.h"
#include "player/PlayerController.h"

namespace hop {

/// Null outside a level, and in one without a player.
inline PlayerController* CurrentPlayer() {
    const GameManager* manager = GameManager::Instance();
    return manager ? manager->Player() : nullptr;
}

inline SceneObject* CurrentPlayerObject() {
    const PlayerController* player = CurrentPlayer();
    return player ? &player->Object() : nullptr;
}

}  // namespace hop
