#include "engine/platform/Window.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/base/Text.h"
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace hop {
namespace {

constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(Format("{}: {}", what, SDL_GetError()));
}

/// Left to itself, SDL falls back on a driver that shows nothing.
bool IsInvisible(std::string_view driver) {
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

/// A software driver takes and frees megabytes for each frame. Given back to the system, they would have to be paged
/// in anew every time.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kLargestKeptBlock = 1 << 20;
    constexpr int kKeptBytes = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
#endif
}

}  // namespace

Window::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (kind == Kind::Offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    if (IsInvisible(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, Vector2 size, Kind kind)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    KeepFreedMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.x), static_cast<int>(size.y),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!_window) Fail("The window could not be opened");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("OpenGL ES 3.0 is not available");
    if (kind == Kind::Offscreen) return;

    SDL_SetWindowMinimumSize(_window.get(), kLeastWidth, kLeastHeight);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
#ifdef __SANITIZE_ADDRESS__
    // Now rather than at exit: once the driver is unloaded, all that it kept for itself looks like a leak.
    __lsan_do_leak_check();
#endif
}

Vector2 Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

void Window::Present() {
    // Nothing holds back a window that is off the screen, so its frames would pile up.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        glFinish();
    } else {
        SDL_GL_SwapWindow(_window.get());
    }
}

}  // namespace hop
