/*
 * Passes each move, look or jetpack value straight on to the callbacks in the matching list and
 * stores none of them. The three handlers are published by name in the schema. A value sent while
 * its list is empty reaches nobody and is not repeated.
 */
#pragma once

#include "engine/Core.h"
#include "toolkit/Singleton.h"

namespace hop {

/// Relays move, look and jetpack values to whoever listens.
class PlayerInputManager : public Singleton<PlayerInputManager> {
public:
    static void Describe(Schema<PlayerInputManager>& schema) {
        schema.Extends<Singleton>();
        schema.Field("jump", &PlayerInputManager::jump);
        schema.Operation("OnMove", &PlayerInputManager::OnMove);
        schema.Operation("OnLook", &PlayerInputManager::OnLook);
        schema.Operation("OnJetpack", &PlayerInputManager::OnJetpack);
    }

    void OnMove(Vector2 value) { Move.Invoke(value); }
    void OnLook(Vector2 value) { Look.Invoke(value); }
    void OnJetpack(int value) { Jetpack.Invoke(value); }

    CallbackList<Vector2> Move;
    CallbackList<Vector2> Look;
    CallbackList<int> Jetpack;
    bool jump = false;
};

}  // namespace hop
