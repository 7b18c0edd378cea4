#pragma once

#include "level/TargetZone.h"

namespace hop {

class HealthBar;
class PlayerWeapon;
class RobotHealth;

/// A boss's arena. Each time the player enters, the boss is whole again and its bar shows instead of the level bar.
class BattlePlayer : public TargetZone {
public:
    static void Describe(Schema<BattlePlayer>& schema);

    AuthoredEvent<> WinAction;
    Ref<PlayerWeapon> playerWeapon;
    bool IsHideWeaponWhenWin = true;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;
    void BeginBattle();
    void EndBattle();
    void BossDead();

    Ref<RobotHealth> _botHealth;
    Ref<HealthBar> _healthBarBot;
    bool _isBattle = false;
};

}  // namespace hop
