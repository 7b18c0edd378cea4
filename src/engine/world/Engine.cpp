/*
 * Drives one run: it advances the clock, then takes components, routines and subsystem callbacks
 * through each frame in a fixed order. Subsystems hook into phases, which Run invokes in the order
 * listed. The clock is static and shared with the rest of the engine, so AdvanceClock comes before
 * anything that reads a delta. Destruction and scene loads wait for Settle, near the end of the
 * frame.
 */
#include "engine/world/Engine.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/world/Routines.h"
#include "engine/world/SceneLoader.h"
#include "engine/world/Time.h"
#include "engine/world/World.h"

namespace hop {
namespace {

/// A longer stall is dropped, so that physics steps never pile up.
constexpr float kLongestFrame = 0.1f;

Engine* currentEngine = nullptr;

}  // namespace

Time::Clock Time::_clock;

Engine::Engine(EngineOptions options, const TypeRegistry& types)
    : _options(std::move(options)), _types(types), _screenSize(_options.ScreenSize) {
    if (currentEngine) Log::Fatal("one run must end before the next begins");
    currentEngine = this;
    // The clock is static and would otherwise carry the last run's times and frame count into this
    // one.
    Time::_clock = {};
    // Made first, so that they go last.
    PerRun<World>();
    PerRun<Routines>();
}

Engine::~Engine() {
    PerRun<World>().Clear(/*keepPersistent=*/false);
    Run({Phase::Commit});
    detail::ReleasePerRunInstances();
    // Cleared last, so that Current still answers while the per-run objects are being released.
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (!currentEngine) Log::Fatal("no run has been started");
    return *currentEngine;
}

void Engine::Frame(float seconds) {
    World& world = PerRun<World>();
    AdvanceClock(seconds);
    Run({Phase::Input, Phase::Services});
    // Ahead of physics and OnFrame, since OnStart is promised before a component's first step of
    // either kind.
    world.RunStarts();
    RunPhysicsSteps();
    world.Run(Step::Frame);
    PerRun<Routines>().ResumeDue();
    Run({Phase::Tweens, Phase::Agents, Phase::Animators});
    world.Run(Step::AfterFrame);
    Run({Phase::LateTweens, Phase::Cameras, Phase::Effects});
    Settle();
    Run({Phase::Audio, Phase::Commit});
}

void Engine::Settle() {
    PerRun<World>().FreeDestroyed();
    PerRun<SceneLoader>().Advance();
}

void Engine::SetAppPaused(bool isPaused) {
    if (std::exchange(_isAppPaused, isPaused) == isPaused) return;
    for (Component* component : Scene::FindAll<Component>()) {
        // The list was gathered beforehand, and an earlier handler may have switched this
        // component off since.
        if (component->IsLive()) component->OnAppPause(isPaused);
    }
    _appPaused.Invoke(isPaused);
    Run({Phase::Commit});
}

void Engine::AdvanceClock(float seconds) {
    Time::Clock& clock = Time::_clock;
    clock.UnheldDelta = std::clamp(seconds, 0.f, kLongestFrame);
    // Holding stops real and game time alike, and only the unheld clock runs on. A stall of 0.25 s
    // counts as 0.1 unheld; at a scale of 0.5, game time then gains 0.05, or nothing while held.
    clock.RealDelta = clock.IsHeld ? 0 : clock.UnheldDelta;
    clock.Delta = clock.RealDelta * clock.Scale;
    clock.UnheldNow += clock.UnheldDelta;
    clock.RealNow += clock.RealDelta;
    clock.Now += clock.Delta;
    clock.Unstepped += clock.Delta;
    ++clock.Frames;
}

void Engine::RunPhysicsSteps() {
    Time::Clock& clock = Time::_clock;
    // What is left below a whole step stays for later frames. If a step were 0.02 s, 0.05 s of
    // unstepped time would give two steps and keep 0.01.
    while (clock.Unstepped >= Time::kPhysicsStep) {
        clock.Unstepped -= Time::kPhysicsStep;
        ++clock.PhysicsSteps;
        clock.IsInPhysicsStep = true;
        PerRun<World>().Run(Step::PhysicsStep);
        Run({Phase::PhysicsTweens, Phase::Simulation});
        clock.IsInPhysicsStep = false;
    }
}

void Engine::Run(std::initializer_list<Phase> phases) {
    for (const Phase phase : phases) At(phase).Invoke();
}

}  // namespace hop
