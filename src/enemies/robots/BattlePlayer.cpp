/*
 * Stages a boss fight while the player is inside the zone. Entering revives the boss, aims the
 * player's weapon at it and swaps the level bar for a health bar. The player's death, an exit, a
 * disabled arena or the boss's death leads to EndBattle, which undoes the swap.
 */
#include "enemies/robots/BattlePlayer.h"

#include "player/HealthBar.h"
#include "player/PlayerController.h"
#include "player/RobotHealth.h"
#include "player/weapons/PlayerWeapon.h"
#include "ui/GuiManager.h"
#include "ui/hud/HudWidgets.h"

namespace hop {

void BattlePlayer::Describe(Schema<BattlePlayer>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_botHealth", &BattlePlayer::_botHealth).Required();
    schema.Field("WinAction", &BattlePlayer::WinAction);
    schema.Field("IsHideWeaponWhenWin", &BattlePlayer::IsHideWeaponWhenWin);
}

void BattlePlayer::OnStart() {
    _botHealth->OnDead.Add(this, [this] { BossDead(); });
}

void BattlePlayer::OnTriggerEnter(Collider& other) {
    // A dead boss is not revived, so a won fight does not begin again.
    if (!IsTarget(other) || _isBattle || _botHealth->IsDead()) return;
    _botHealth->Revive();
    playerWeapon = TargetInParents<PlayerWeapon>(other);
    if (playerWeapon) playerWeapon->InitTarget(_botHealth);
    if (auto* player = TargetInParents<PlayerController>(other)) {
        // The player's death ends the fight but leaves this handler in place, so it is removed
        // first to avoid adding it twice.
        player->OnDead.Remove(this);
        player->OnDead.Add(this, [this] { EndBattle(); });
    }
    BeginBattle();
}

void BattlePlayer::BeginBattle() {
    _healthBarBot = UIHealthController::Instance().GetHealthBar();
    GuiManager::Instance().ActiveLevelBar(false);
    if (_healthBarBot) {
        _botHealth->SetHealthBar(_healthBarBot);
        _healthBarBot->Object().SetActive(true);
    }
    _isBattle = true;
}

void BattlePlayer::OnTriggerExit(Collider& other) {
    if (!IsTarget(other)) return;
    if (auto* player = TargetInParents<PlayerController>(other)) player->OnDead.Remove(this);
    // This may follow an EndBattle for the boss's death; the second call finds no bar and repeats
    // the same settings.
    EndBattle();
}

// A skip switches the arena off around the player, and that gives no exit.
void BattlePlayer::OnDisable() {
    if (_isBattle && !Object().IsDestroyed()) EndBattle();
}

void BattlePlayer::EndBattle() {
    if (_healthBarBot) _healthBarBot->Object().SetActive(false);
    _healthBarBot = nullptr;
    // Or the boss's next revival would show the bar again, beside a new one.
    _botHealth->SetHealthBar(nullptr);
    GuiManager::Instance().ActiveLevelBar(true);
    _isBattle = false;
}

void BattlePlayer::BossDead() {
    // Taken off first, so that a later death does not invoke WinAction again.
    _botHealth->OnDead.Remove(this);
    if (IsHideWeaponWhenWin && playerWeapon) playerWeapon->HideWeapon();
    // The level bar is back and _isBattle is false before WinAction's listeners run.
    EndBattle();
    WinAction.Invoke();
}

}  // namespace hop
