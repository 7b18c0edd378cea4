#pragma once

#include "level/TargetZone.h"

namespace hop {

class PlayerController;

/// Sets the player's speed bonus, which lasts until something else sets it.
class BonusSpeed : public TargetZone {
public:
    static void Describe(Schema<BonusSpeed>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    float _speedBonus = 0;
};

/// Sets the extra height of the player's jumps, which lasts until something else sets it.
class BonusJumpForce : public TargetZone {
public:
    static void Describe(Schema<BonusJumpForce>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    float _bonusJumpForce = 0;
    Ref<SceneObject> _sfxForce;  ///< Shown where the player entered.
};

/// Makes the jumps higher that start inside it.
class RangeJumpForce : public TargetZone {
public:
    static void Describe(Schema<RangeJumpForce>& schema);

private:
    void OnTriggerEnter(Collider& other) override { Grant(other, _jumpForce); }
    void OnTriggerExit(Collider& other) override { Grant(other, 0); }
    void Grant(const Collider& other, float height) const;

    float _jumpForce = 0;
};

/// An energy pad: a speed bonus with a sound.
class TriggerEnergy : public TargetZone {
public:
    static void Describe(Schema<TriggerEnergy>& schema);

    /// Does nothing until the player has touched the pad once.
    void Active();

private:
    void OnTriggerEnter(Collider& other) override;

    float _speed = 0;
    Ref<PlayerController> _controller;
};

}  // namespace hop
