/*
 * Draws a frame in a fixed order: the world, the callbacks that stand in it, the overlay, the
 * painter's preparation for the next frame, and last a requested capture. All state is kept per
 * run in `ScreenState`. Others join in through the callback lists, and `Draw` sets the allowance
 * that `TakePortraitTurn` counts down.
 */
#include "engine/render/Screen.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderScene.h"
#include "engine/world/Engine.h"
#include "engine/world/SceneLoader.h"

namespace hop::Screen {
namespace {

constexpr int kJpegQuality = 92;

struct ScreenState {
    CallbackList<const View&> WorldPass;
    CallbackList<> OverlayPass;
    CallbackList<> Rehearsal;
    bool IsWarm = false;
    // The loader's count of switches at the last drawing; a difference marks the first drawing
    // after a switch.
    int DrawnSwitches = 0;
    int PortraitTurns = 0;
    std::optional<std::filesystem::path> Capture;
};

void BeginBlending(bool testsDepth) {
    (testsDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colours are already multiplied by their alpha, so they are added whole, and only what lies
    // beneath is dimmed.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Lighting CurrentLight() {
    const auto& skies = PerRun<RenderScene>().Skies;
    // The sky enabled last wins; with none, the default light serves.
    return skies.empty() ? Lighting() : skies.back()->Light();
}

void DrawWorld(const View& view, ScreenState& state) {
    PerRun<Painter>().PaintWorld(view, CurrentLight());
    // Set after the painting, so the callbacks find the promised state whatever the painter left
    // behind.
    BeginBlending(true);
    state.WorldPass.Invoke(view);
}

}  // namespace

void Draw(int newPortraits) {
    ScreenState& state = PerRun<ScreenState>();
    // Turns left over from the last frame do not add up.
    state.PortraitTurns = newPortraits;
    PerRun<Gpu::Counters>() = {};
    ++PerRun<RenderScene>().Drawings;
    glDisable(GL_CULL_FACE);

    const Camera* camera = Camera::Main();
    if (camera) {
        DrawWorld(camera->CurrentView(), state);
    } else {
        // Without a camera no world is painted, so the overlay needs a bound and cleared window.
        Gpu::Target::BindWindow(Engine::ScreenSize());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    BeginBlending(false);
    state.OverlayPass.Invoke();
    if (camera) PerRun<Painter>().PrepareNextFrame(camera->CurrentView(), CurrentLight());

    // A scene's first drawing uploads what it shows and lays out its texts. Once it is done, what that and the scene
    // before it left free goes back to the system, and the heap settles.
    if (const int switches = PerRun<SceneLoader>().Switches; std::exchange(state.DrawnSwitches, switches) != switches) {
        Device::SettleMemory();
    }

    // Taken out before saving, so a request that fails is not tried again at each frame. It comes
    // after the overlay, so the canvas is in the image.
    const auto capture = std::exchange(state.Capture, std::nullopt);
    if (capture && !Save(*capture)) Log::Warning("The screen could not be saved as {}", capture->string());
}

void WarmUp() {
    ScreenState& state = PerRun<ScreenState>();
    // Marked before the work starts, so later calls return at once.
    if (std::exchange(state.IsWarm, true)) return;
    PerRun<Painter>().WarmUp();
    // First the state of the world pass, then that of the overlay.
    for (const bool testsDepth : {true, false}) {
        BeginBlending(testsDepth);
        state.Rehearsal.Invoke();
    }
}

bool TakePortraitTurn() {
    // With one turn, the first call gets true and the next false; the count may run below 0 until
    // `Draw` sets it again.
    return PerRun<ScreenState>().PortraitTurns-- > 0;
}

bool Save(const std::filesystem::path& file) {
    const glm::ivec2 size = Engine::ScreenSize();
    std::vector<Gpu::Rgba> pixels(static_cast<size_t>(size.x) * size.y);
    Gpu::Target::BindWindow(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Blending leaves chance alpha in the window, which would make the saved image see-through.
    for (Gpu::Rgba& pixel : pixels) pixel.A = 255;

    // OpenGL hands over the bottom row first, while image files begin at the top.
    stbi_flip_vertically_on_write(1);
    if (file.extension() == ".jpg")
        return stbi_write_jpg(file.c_str(), size.x, size.y, 4, pixels.data(), kJpegQuality) != 0;
    return stbi_write_png(file.c_str(), size.x, size.y, 4, pixels.data(), size.x * 4) != 0;
}

void RequestCapture(const std::filesystem::path& file) {
    PerRun<ScreenState>().Capture = file;
}

CallbackList<const View&>& WorldPass() {
    return PerRun<ScreenState>().WorldPass;
}

CallbackList<>& OverlayPass() {
    return PerRun<ScreenState>().OverlayPass;
}

CallbackList<>& Rehearsal() {
    return PerRun<ScreenState>().Rehearsal;
}

}  // namespace hop::Screen
