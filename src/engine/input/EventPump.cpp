/*
 * Drains SDL's event queue and turns each event of interest into a call on `Input` or a field of
 * the returned `SystemEvents`. Pointer positions are first brought to game pixels counted from the
 * bottom left. SDL's finger ids are swapped for small slot numbers, kept in `PerRun` so that a
 * finger has the same id from touch to lift across many calls.
 */
#include "engine/input/EventPump.h"

#include <array>

#include <SDL.h>

#include "engine/base/PerRun.h"
#include "engine/input/Input.h"
#include "engine/world/Engine.h"

namespace hop {
namespace {

/// The system's ids of the fingers that are down. A finger's place here is its id in the game.
struct Fingers {
    // An empty slot is a free id. An eleventh finger finds none, and its events are dropped.
    std::array<std::optional<SDL_FingerID>, 10> Slots;
};

/// From fractions of the window, counted from its top left.
Vector2 ToScreen(Vector2 fraction) {
    return Vector2(fraction.x, 1 - fraction.y) * Engine::ScreenSize();
}

/// For motion and button events alike. A dense display has more pixels than the window has points.
template <class MouseEvent>
void SendMouse(const MouseEvent& event, PointerPhase phase) {
    SDL_Window* window = SDL_GetWindowFromID(event.windowID);
    // SDL can repeat a touch as mouse events. `SendFinger` already reports it, so passing it on
    // here would count it twice.
    if (!window || event.which == SDL_TOUCH_MOUSEID) return;
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // In an 800x600 window, a click at (200, 150) is the fraction (0.25, 0.25) and lands at a
    // quarter of the screen's width and three quarters of its height. The `max` keeps a window of
    // no size from dividing by zero.
    Input::SendPointer({kMousePointer, ToScreen(Vector2(event.x, event.y) / Vector2(glm::max(size, 1))), phase});
}

void SendFinger(const SDL_TouchFingerEvent& event, PointerPhase phase) {
    // The reverse of the check in `SendMouse`: touches that SDL makes up from the mouse are
    // dropped, and so are devices, such as trackpads, whose fingers do not point at places on the
    // screen.
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    auto& slots = PerRun<Fingers>().Slots;
    auto slot = std::find(slots.begin(), slots.end(), event.fingerId);
    // Only a finger coming down may take a free slot, so a move or lift of an unknown finger goes
    // no further.
    if (slot == slots.end() && phase == PointerPhase::Began) slot = std::find(slots.begin(), slots.end(), std::nullopt);
    if (slot == slots.end()) return;

    *slot = event.fingerId;
    // Emptying the slot leaves the iterator valid, so the lift is still sent under the finger's
    // own id. The next finger down takes the lowest free slot.
    if (phase == PointerPhase::Ended) slot->reset();
    Input::SendPointer({static_cast<int>(slot - slots.begin()), ToScreen({event.x, event.y}), phase});
}

void NoteWindowEvent(const SDL_WindowEvent& event, SystemEvents& events) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: events.IsMinimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: events.IsMinimised = false; break;
        // A release made while another window has the focus may not arrive here, and its key would
        // stay held.
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::ReleaseAll(); break;
        default: break;
    }
}

}  // namespace

SystemEvents PumpEvents() {
    // If several events set `IsMinimised`, the last wins; it stays empty if none did.
    SystemEvents events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: events.WantsQuit = true; break;
            case SDL_APP_WILLENTERBACKGROUND: events.IsMinimised = true; break;
            case SDL_APP_DIDENTERFOREGROUND: events.IsMinimised = false; break;
            case SDL_WINDOWEVENT: NoteWindowEvent(event.window, events); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                Input::SendKey(static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEMOTION: SendMouse(event.motion, PointerPhase::Moved); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                SendMouse(event.button, event.button.state == SDL_PRESSED ? PointerPhase::Began : PointerPhase::Ended);
                break;
            case SDL_MOUSEWHEEL: Input::SendWheel(static_cast<float>(event.wheel.y)); break;
            case SDL_FINGERDOWN: SendFinger(event.tfinger, PointerPhase::Began); break;
            case SDL_FINGERMOTION: SendFinger(event.tfinger, PointerPhase::Moved); break;
            case SDL_FINGERUP: SendFinger(event.tfinger, PointerPhase::Ended); break;
            default: break;
        }
    }
    return events;
}

}  // namespace hop
