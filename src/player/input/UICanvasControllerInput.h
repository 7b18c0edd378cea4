#pragma once

#include "engine/Core.h"

namespace hop {

class PlayerController;

/// Where the on-screen controls send their values. It writes them straight into the player.
class UICanvasControllerInput : public SceneSingleton<UICanvasControllerInput> {
public:
    static void Describe(Schema<UICanvasControllerInput>& schema);

    void VirtualMoveInput(Vector2 value);
    void VirtualLookInput(Vector2 value);
    void VirtualJetPackInput(int value);

    /// For `PlayerController::RegisterInput`. The hub itself invokes none of them.
    CallbackList<Vector2> Move;
    CallbackList<Vector2> Look;
    CallbackList<int> Jetpack;

private:
    Ref<PlayerController> _player;
};

}  // namespace hop
