/*
 * Assembles the game on top of the engine. One function gathers the component types of all the
 * modules into a registry, and the run's constructor opens the store, installs the service
 * providers and starts the interface. The registry has to be filled before a run is built, since
 * the engine takes it on construction.
 */
#include "app/GameRun.h"

#include "enemies/EnemiesTypes.h"
#include "engine/EngineTypes.h"
#include "engine/canvas/Interface.h"
#include "engine/store/Store.h"
#include "game/GameTypes.h"
#include "game/LoadScene.h"
#include "level/LevelTypes.h"
#include "player/PlayerTypes.h"
#include "sdk/Sdk.h"
#include "sdk/SdkTypes.h"
#include "sdk/local/HouseAds.h"
#include "sdk/local/LocalAppServices.h"
#include "sdk/local/LocalAttribution.h"
#include "sdk/local/LocalReviewPrompt.h"
#include "services/AppServicesUtil.h"
#include "services/ServicesTypes.h"
#include "toolkit/MessGUI.h"
#include "toolkit/ToolkitTypes.h"
#include "ui/UiTypes.h"

namespace hop {
namespace {

/// The one place that knows which provider stands behind each outside service.
Sdk Providers(const RunOptions& options) {
    const std::filesystem::path& dataFolder = options.Engine.DataFolder;
    const std::filesystem::path shippedConfig = options.Engine.ContentFolder / "services/remote-config.json";
    // Both choices are named const paths, so the reference binds to one of them without a copy. It
    // stays valid through the return statement, where the app services take it.
    const std::filesystem::path& config = options.RemoteConfigFile.empty() ? shippedConfig : options.RemoteConfigFile;
    return {.Ads = std::make_unique<HouseAds>(),
            .App = std::make_unique<LocalAppServices>(config, AppServicesUtil::LongestConfig(), dataFolder),
            .Attribution = std::make_unique<LocalAttribution>(dataFolder),
            .Review = std::make_unique<LocalReviewPrompt>()};
}

}  // namespace

// Builds a new registry on each call, so a caller may add types of its own, as the benchmarks do,
// without changing anyone else's.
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
    // The boot scene is where every run starts, and only its loader leads on to a level.
    types.AddScene<LoadScene>(kBootScene);
    return types;
}

// The engine base is complete before this body runs. The store and the local services then work
// from the same data folder.
GameRun::GameRun(const RunOptions& options, const TypeRegistry& types) : Engine(options.Engine, types) {
    Store::Open(options.Engine.DataFolder);
    Sdk::Current() = Providers(options);
    Interface::Start();
    MessGUI::TellWhenSavingFails();
}

// This body runs before the base's destructor, so the engine is still whole when it is told to
// pause.
GameRun::~GameRun() {
    SetAppPaused(true);
}

}  // namespace hop
