#pragma once

#include <span>
#include <string_view>

#include "engine/input/Key.h"
#include "engine/math/Math.h"

namespace hop {

/// The mouse's left button counts as one more finger, with this id. Real fingers count from 0.
inline constexpr int kMousePointer = -2;

/// `Cancelled` is a release that the player did not make, so it clicks nothing.
enum class PointerPhase { Began, Moved, Ended, Cancelled };

/// One thing that a finger or the mouse did.
struct PointerEvent {
    int PointerId = 0;
    Vector2 Position;  ///< Pixels from the bottom left.
    PointerPhase Phase = PointerPhase::Began;
};

/// A finger on the screen.
struct Finger {
    int PointerId = 0;
    Vector2 Position;
    bool HasJustBegun = false;
};

/// The keys, the mouse and the fingers, as they are in this frame. While the game is held, nothing reads as pressed.
namespace Input {

/// It went down in this frame.
bool IsKeyDown(Key key);
bool IsKeyHeld(Key key);
/// It came up in this frame.
bool IsKeyUp(Key key);

/// "Horizontal" (A, D) or "Vertical" (S, W): -1, 0 or 1.
float Axis(std::string_view name);

/// The left button went down in this frame.
bool IsMouseDown();
Vector2 MousePosition();

/// In the order in which they came down.
std::span<const Finger> Touches();
/// Where the last finger or click came down or let go.
Vector2 LastPointerPosition();

// All that happened since the last frame, held or not, for the interface.

/// The moves that a pointer makes in one frame come as one.
std::span<const PointerEvent> PointerEvents();
std::span<const Key> PressedKeys();
/// Notches of the mouse wheel, positive away from the player.
float Wheel();

// Whoever stands for the player feeds these. They take effect at the start of the next frame.

void SendKey(Key key, bool isDown);
void SendPointer(const PointerEvent& event);
/// A spare finger comes down and lifts again.
void SendTap(Vector2 position);
void SendWheel(float notches);
/// Lets go of every key and pointer, as when the window loses the focus.
void ReleaseAll();

}  // namespace Input
}  // namespace hop
