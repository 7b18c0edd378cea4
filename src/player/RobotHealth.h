#pragma once

#include "player/Health.h"

namespace hop {

class BotController;

/// The hit points of a guard or a boss. It only counts down, and leaves the dying to its robot.
class RobotHealth : public Health {
public:
    void TakeDamage(float damage, Vector3 direction, const Action& actionKill = {}) override;

private:
    void OnCreate() override;

    Ref<BotController> _robotBotController;
};

}  // namespace hop
