#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace hop {

class Button;

/// All canvases together, as the player meets them.
namespace Interface {

/// Lets this run's pointers and keys reach the canvases and the colliders behind them, and has the canvases drawn.
void Start();

/// Something on a screen canvas would take a pointer there.
bool IsAt(Vector2 screenPosition);
/// The same for where the mouse or a finger is now.
bool IsPointerOver(int pointerId = kMousePointer);

struct TappableButton {
    Button* Target;
    Vector2 Position;  ///< Where a finger reaches it, in pixels.
};

/// The buttons that are visible, interactable and not covered, in drawing order.
std::vector<TappableButton> TappableButtons();
/// Those of them that call this operation ("Component.Operation").
std::vector<TappableButton> TappableButtons(std::string_view operation);

/// The operations that they call, each once for each button.
std::vector<std::string> TappableOperations();
/// The topmost of them that has this key, or null.
Button* TappableButtonFor(Key key);

/// The texts that show on the screen canvases, in drawing order, and then those of the world canvases in view.
std::vector<std::string> VisibleTexts();

}  // namespace Interface
}  // namespace hop
