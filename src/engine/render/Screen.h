#pragma once

#include <filesystem>

#include "engine/base/CallbackList.h"
#include "engine/render/View.h"

/// Drawing whole frames. Only `Draw`, `WarmUp` and `Save` need a `Window`.
namespace hop::Screen {

/// A portrait takes a good part of a frame's time, so those of a full shop come in over a few frames.
inline constexpr int kNewPortraitsPerFrame = 1;

/// Draws the run as it stands, at `Engine::ScreenSize()`: the world through the main camera, then the overlay.
void Draw(int newPortraits = kNewPortraitsPerFrame);

/// Does now, once in a run, what would make a frame of play stumble when something is first drawn. It spoils the frame
/// in hand, so call it between two.
void WarmUp();

/// Uses up one of this frame's new portraits. False when none is left.
bool TakePortraitTurn();

/// Writes what `Draw` has just drawn: a JPEG if the name ends in ".jpg", else a PNG. False when it cannot.
bool Save(const std::filesystem::path& file);

/// Has the next frame that is drawn saved.
void RequestCapture(const std::filesystem::path& file);

// Both passes start with premultiplied-alpha blending on and face culling off, and may leave any state but the scissor.

/// For text and bars that stand in the world. Depth is tested and not written.
CallbackList<const View&>& WorldPass();

/// For the canvas, on top of everything, with no depth test.
CallbackList<>& OverlayPass();

/// `WarmUp` runs this in the state of each pass, for whoever draws there to try out all their shaders.
CallbackList<>& Rehearsal();

}  // namespace hop::Screen
