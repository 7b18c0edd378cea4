#pragma once

#include "player/Health.h"

namespace hop {

/// The hit points of a guard or a boss. It only counts down, and leaves the dying to its robot.
class RobotHealth : public Health {
public:
    void TakeDamage(float damage, Vector3 direction, const Action& actionKill = {}) override;
};

}  // namespace hop
