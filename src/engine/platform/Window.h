#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

struct SDL_Window;

namespace hop {

/// What the game is drawn on, with its OpenGL ES 3.0 context. It must outlive every run that draws.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws `std::runtime_error`, with a text for the player, when there is no display or no driver.
    Window(const std::string& title, Vector2 size, Kind kind);
    ~Window();

    /// Of the picture, in pixels. It changes when the player resizes the window.
    Vector2 Size() const;

    /// Shows what has been drawn. Offscreen, waits until the drawing is done.
    void Present();

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace hop
