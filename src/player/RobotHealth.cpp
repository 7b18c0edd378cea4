/*
 * Takes hits for a robot, and on the one that kills it runs the explosion, the OnDead event and
 * the controller's Die, in that order.
 */
#include "player/RobotHealth.h"

#include "enemies/robots/BotController.h"

namespace hop {

void RobotHealth::OnCreate() {
    _robotBotController = Get<BotController>();
}

void RobotHealth::TakeDamage(float damage, Vector3 direction, const Action& /*actionKill*/) {
    // Hits on a dead robot stop here, so they cannot repeat the death sequence.
    if (IsDead()) return;
    // Damage of 30 against 20 points leaves 0, not -10.
    SetValue(std::max(_currentHp - damage, 0.f));
    if (!IsDead()) return;
    Explode(direction);
    OnDead.Invoke();
    if (_robotBotController) _robotBotController->Die();
}

}  // namespace hop
