/*
 * Registers the game's component types, so that content can use them, and ties each level's scene
 * to a GameManager. The scene names are read from the enumerators of SceneIngameName, so a new
 * level there is covered without a change here, while a new component type has to be added to the
 * list by hand.
 */
#include "game/GameTypes.h"

#include "engine/content/ComponentType.h"
#include "game/CheckPoint.h"
#include "game/GameManager.h"
#include "game/LevelExits.h"
#include "game/LoadScene.h"
#include "game/Map.h"
#include "game/SceneIngameName.h"
#include "game/SideContent.h"
#include "game/data/DataManager.h"
#include "game/data/Pieces.h"
#include "game/data/PiecesCatalog.h"
#include "game/developer/BuildHackControl.h"
#include "game/developer/DeveloperTools.h"

namespace hop {

void AddGameTypes(TypeRegistry& types) {
    types.Add<LoadScene>();
    types.Add<GameManager, CheckPoint, RenameCheckpoint, Map, LoadMap>();
    types.Add<TriggerLoadScene, EndGame, Rocket, PlayerCutSceneAnim>();
    types.Add<TriggerRequireLevel, MapConfig, ShowBoss, ZoneTrackEvent>();
    types.Add<DataManager, PiecesManager, Pieces>();
    types.Add<DeveloperOnly, BuildHackControl, ScreenShot>();
    // A level goes nowhere without its manager.
    for (const std::string_view level : EnumNames<SceneIngameName>()) types.AddScene<GameManager>(level);
}

}  // namespace hop
