#pragma once

#include <filesystem>

#include "engine/content/ComponentType.h"
#include "engine/world/Engine.h"

namespace hop {

inline constexpr std::string_view kBootScene = "Boot";

struct RunOptions {
    EngineOptions Engine;
    std::filesystem::path RemoteConfigFile;  ///< Empty for the shipped one.
};

/// Every component class of the engine and the game.
TypeRegistry AllTypes();

/// The engine with the game's service providers behind it, as the game, the test driver and the tests all start it.
class GameRun : public Engine {
public:
    GameRun(const RunOptions& options, const TypeRegistry& types);
    /// Quitting pauses the app first.
    ~GameRun();
};

}  // namespace hop
