#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "engine/base/CallbackList.h"
#include "engine/math/Math.h"

namespace hop {

class TypeRegistry;

struct EngineOptions {
    std::filesystem::path ContentFolder;
    std::filesystem::path DataFolder;  ///< Where saved state and other files of the player's go.
    uint64_t Seed = 1;
    Vector2 ScreenSize{1280, 720};  ///< At the start, in pixels.
    bool IsDeveloper = false;
};

/// The points of a frame at which the engine's subsystems work, in order.
enum class Phase {
    Input,
    Services,
    // Then, for each physics step: OnPhysicsStep and these two.
    PhysicsTweens,
    Simulation,
    // Then OnFrame and the routines.
    Tweens,
    Agents,
    Animators,
    // Then OnAfterFrame.
    LateTweens,
    Cameras,
    Effects,
    // Then destruction and a pending scene load.
    Audio,
    Commit,
};

/// One run of a game, from its first scene to its end. There is one at a time; when it goes, everything of the run
/// goes with it, and another can start. It draws nothing: whoever owns a screen draws after each `Frame`.
class Engine {
public:
    Engine(EngineOptions options, const TypeRegistry& types);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static const EngineOptions& Options() { return Current()._options; }
    static const TypeRegistry& Types() { return Current()._types; }

    /// A subsystem (a `PerRun` object) joins the frame by adding itself here when it is made.
    static CallbackList<>& At(Phase phase) { return Current()._phases[static_cast<size_t>(phase)]; }
    /// Runs after the components have heard that the app goes to the background (true) or returns.
    static CallbackList<bool>& AppPaused() { return Current()._appPaused; }

    /// In pixels.
    static Vector2 ScreenSize() { return Current()._screenSize; }
    void SetScreenSize(Vector2 size) { _screenSize = size; }

    /// Advances the run by so many seconds of real time. Throws `ContentError` when a scene fails to load.
    void Frame(float seconds);

    /// Frees what was destroyed and carries out a pending scene load, as the end of a frame does.
    void Settle();

    bool IsAppPaused() const { return _isAppPaused; }
    void SetAppPaused(bool isPaused);

private:
    void AdvanceClock(float seconds);
    void RunPhysicsSteps();
    void Run(std::initializer_list<Phase> phases);

    EngineOptions _options;
    const TypeRegistry& _types;
    std::array<CallbackList<>, static_cast<size_t>(Phase::Commit) + 1> _phases;
    CallbackList<bool> _appPaused;
    Vector2 _screenSize;
    bool _isAppPaused = false;
};

}  // namespace hop
