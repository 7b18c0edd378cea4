/*
 * Writes each value from the on-screen controls into the matching input field of the player, where
 * it stands until something overwrites it. Without a player the value is dropped, so a control
 * must send again once there is one.
 */
#include "player/input/UICanvasControllerInput.h"

#include "player/PlayerController.h"

namespace hop {

void UICanvasControllerInput::Describe(Schema<UICanvasControllerInput>& schema) {
    schema.Field("_player", &UICanvasControllerInput::_player);
    schema.Operation("VirtualMoveInput", &UICanvasControllerInput::VirtualMoveInput);
    schema.Operation("VirtualLookInput", &UICanvasControllerInput::VirtualLookInput);
    schema.Operation("VirtualJetPackInput", &UICanvasControllerInput::VirtualJetPackInput);
}

void UICanvasControllerInput::VirtualMoveInput(Vector2 value) {
    if (_player) _player->MoveInput = value;
}

void UICanvasControllerInput::VirtualLookInput(Vector2 value) {
    if (_player) _player->LookInput = value;
}

void UICanvasControllerInput::VirtualJetPackInput(int value) {
    if (_player) _player->JetpackInput = value;
}

}  // namespace hop
