#pragma once

#include "level/TargetZone.h"

namespace hop {

/// Allows the glider from here on.
class TriggerStartGlinder : public TargetZone {
    void OnTriggerEnter(Collider& other) override;
};

/// Takes the glider away.
class TriggerEndGlinder : public TargetZone {
    void OnTriggerEnter(Collider& other) override;
};

/// Allows rolling snowballs from here on. It is used up by that.
class TriggerStartSnowBall : public TargetZone {
    void OnTriggerEnter(Collider& other) override;
};

/// Ends the rolling, and launches the last ball.
class TriggerEndSnowball : public TargetZone {
    void OnTriggerEnter(Collider& other) override;
};

/// Takes the weapon out of the player's hands until the next respawn or equip.
class HideWeapon : public TargetZone {
    void OnTriggerEnter(Collider& other) override;
};

/// The same, and puts the attack button away too.
class TriggerDisarmWeapon : public TargetZone {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace hop
