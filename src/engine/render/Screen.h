#pragma once

#include <filesystem>

#include "engine/base/CallbackList.h"
#include "engine/render/View.h"

/// Drawing whole frames. Only `Draw` and `Save` need a `Window`.
namespace hop::Screen {

/// Draws the run as it stands, at `Engine::ScreenSize()`: the world through the main camera, then the overlay.
void Draw();

/// Writes what `Draw` has just drawn: a JPEG if the name ends in ".jpg", else a PNG. False when it cannot.
bool Save(const std::filesystem::path& file);

/// Has the next frame that is drawn saved.
void RequestCapture(std::filesystem::path file);

// Both passes start with premultiplied-alpha blending on and face culling off, and may leave any state but the scissor.

/// For text and bars that stand in the world. Depth is tested and not written.
CallbackList<const View&>& WorldPass();

/// For the canvas, on top of everything, with no depth test.
CallbackList<>& OverlayPass();

}  // namespace hop::Screen
