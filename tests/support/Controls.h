#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/canvas/Interface.h"

// The player's hands, for a `TestRun`. Each of these runs the frame in which the game notices it.
// `Interface::VisibleTexts` and `Interface::TappableOperations` are the eyes.

namespace hop {

/// Taps the visible, uncovered button that calls "Component.Operation" (the one with this index, of several).
[[nodiscard]] testing::AssertionResult Tap(std::string_view operation, size_t index = 0);
void TapAt(Vector2 position);

void FingerDown(int finger, Vector2 position);
void FingerMove(int finger, Vector2 position);
void FingerUp(int finger, Vector2 position);

void HoldKey(Key key, bool isDown = true);
/// Down in one frame and up in the next.
void PressKey(Key key);

/// Exactly this text can be read now.
testing::AssertionResult Shows(std::string_view text);

}  // namespace hop
