/*
 * Runs the game in a window until the system asks to quit. Each pass waits for its turn, takes the
 * system's events, advances the run, then draws and presents. A standard exception on the way is
 * printed and turns into exit status 1.
 */
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "app/CommandLine.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Log.h"
#include "engine/input/EventPump.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/world/Scene.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

using Clock = std::chrono::steady_clock;

/// Keeps frames to the frame-rate cap.
class Pacer {
public:
    /// Waits for the next frame's turn, and returns the seconds since the last one.
    float Wait() {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::FrameRateCap();
        // Counting from the last due time lets the next frame make up a small oversleep. After an
        // overrun the due time moves up to now, so missed frames are dropped: at a cap of 60 a
        // frame of 30 ms is followed at once and reports 0.03 seconds, not two short frames.
        _due = std::max(_due + period, Clock::now());
        std::this_thread::sleep_until(_due);
        // Measured between due times, so the jitter of waking up does not reach the game.
        const Clock::time_point last = std::exchange(_last, _due);
        return std::chrono::duration<float>(_due - last).count();
    }

private:
    Clock::time_point _due = Clock::now();
    // Relies on the due time being declared, and so initialised, first.
    Clock::time_point _last = _due;
};

void Play(RunOptions options) {
    if (options.Engine.DataFolder.empty()) options.Engine.DataFolder = Device::DefaultDataFolder();
    options.Engine.Seed = std::random_device()();

    Window window("Hopstacle", options.Engine.ScreenSize, Window::Kind::OnScreen);
    const TypeRegistry types = AllTypes();
    GameRun run(options, types);
    Device::Connect();
    OpenSoundDevice();
    Scene::Load(kBootScene);

    bool isFirstFrame = true;
    for (Pacer pacer;;) {
        const float seconds = pacer.Wait();
        const SystemEvents events = PumpEvents();
        if (events.WantsQuit) return;
        if (events.IsMinimised) run.SetAppPaused(*events.IsMinimised);
        // Pausing skips the frame but not the wait or the events, so the loop can notice the
        // return, and the first frame after it does not receive the whole pause as its length.
        if (run.IsAppPaused()) continue;

        run.SetScreenSize(window.Size());
        run.Frame(seconds);
        Screen::Draw();
        window.Present();
        // Lets just the first presented frame through to the warm-up, which therefore does not
        // delay it.
        if (!std::exchange(isFirstFrame, false)) continue;
        Log::Info("The first frame is on screen");
        Screen::WarmUp();
    }
}

}  // namespace
}  // namespace hop

int main(int count, char** words) {
    const hop::CommandLine line(hop::CommandLine::Program::Game, count, words);
    if (line.ExitStatus) return *line.ExitStatus;
    try {
        hop::Play(line.Run);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
