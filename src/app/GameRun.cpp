#include "app/GameRun.h"

#include "enemies/EnemiesTypes.h"
#include "engine/EngineTypes.h"
#include "engine/store/Store.h"
#include "game/GameTypes.h"
#include "level/LevelTypes.h"
#include "player/PlayerTypes.h"
#include "sdk/SdkTypes.h"
#include "services/ServicesTypes.h"
#include "toolkit/ToolkitTypes.h"
#include "ui/UiTypes.h"

namespace hop {

TypeRegistry AllTypes() {
    TypeRegistry types;
    AddEngineTypes(types);
    AddSdkTypes(types);
    AddToolkitTypes(types);
    AddServicesTypes(types);
    AddGameTypes(types);
    AddPlayerTypes(types);
    AddLevelTypes(types);
    AddEnemiesTypes(types);
    AddUiTypes(types);
    return types;
}

GameRun::GameRun(const RunOptions& options, const TypeRegistry& types) : Engine(options.Engine, types) {
    Store::Open(options.Engine.DataFolder);
}

GameRun::~GameRun() {
    SetAppPaused(true);
}

}  // namespace hop
