#include "player/RobotHealth.h"

namespace hop {

void RobotHealth::TakeDamage(float damage, Vector3 direction, const Action& /*actionKill*/) {
    if (IsDead()) return;
    SetValue(std::max(_currentHp - damage, 0.f));
    if (!IsDead()) return;
    Explode(direction);
    OnDead.Invoke();
}

}  // namespace hop
