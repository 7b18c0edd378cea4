#pragma once

#include "level/switches/InteractSwitch.h"

namespace hop {

class PlayerController;

/// Gives a speed bonus to the player, whom it comes to know by contact.
class InteractEnergy : public InteractSwitch {
public:
    static void Describe(Schema<InteractEnergy>& schema);

    void ActiveSwitch() override;

private:
    void OnTriggerEnter(Collider& other) override;

    float _speed = 0;
    LayerMask _targetMask;
    Ref<PlayerController> _controller;
};

}  // namespace hop
