#pragma once

#include "engine/Core.h"

namespace hop {

struct EventActiveBoss;

/// A guard's zone. It blows the whistle on the player who enters, and knows that player until they leave.
class Chasing : public Component {
public:
    SceneObject* Player() const { return _player; }
    void Forget() { _player = nullptr; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Forget(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnActiveBoss(const EventActiveBoss& event);

    Ref<SceneObject> _player;
};

}  // namespace hop
