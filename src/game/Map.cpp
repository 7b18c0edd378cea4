/*
 * Describes map sections and their load volumes to the schema, and passes a volume to the game
 * manager when its target enters.
 */
#include "game/Map.h"

#include "game/GameManager.h"

namespace hop {

void Map::Describe(Schema<Map>& schema) {
    schema.Field("_name", &Map::_name);
    schema.Operation("Show", &Map::Show);
}

void LoadMap::Describe(Schema<LoadMap>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_listOpenMap", &LoadMap::_listOpenMap);
}

void LoadMap::OnTriggerEnter(Collider& other) {
    GameManager* game = GameManager::Instance();
    // Without a game manager the touch does nothing.
    if (game && IsTarget(other)) game->LoadMap(*this);
}

}  // namespace hop
