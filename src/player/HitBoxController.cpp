/*
 * Turns trigger contacts into damage, pickups and movement state on the PlayerController. Entering
 * sorts the touched object by tag and, separately, by layer, so one object can be both platform
 * and ice; leaving undoes only those two. The last platform and ice are remembered, so that
 * OnPhysicsStep can clear their state if the collider vanishes without an exit. Until OnStart has
 * found a controller, contacts are ignored.
 */
#include "player/HitBoxController.h"

#include "engine/physics/Collider.h"
#include "level/movers/MovingPlatform.h"
#include "level/pickups/Coin.h"
#include "player/Health.h"
#include "player/PlayerController.h"
#include "player/TagConst.h"
#include "toolkit/pools/PoolerManager.h"
#include "ui/GuiManager.h"

namespace hop {
namespace {

constexpr std::string_view kPlatformTag = "MovePlatform";
constexpr float kTrapDamage = 25;
constexpr float kDeadlyDamage = 100000;

bool IsGone(const Collider* collider) {
    // Null also stands for nothing touched yet, so the matching state is held cleared until the
    // first contact.
    return !collider || !collider->IsLive();
}

}  // namespace

void HitBoxController::Describe(Schema<HitBoxController>& schema) {
    schema.Field("_recycleVFXCoin", &HitBoxController::_recycleVFXCoin);
    schema.Field("_recycleVFXStun", &HitBoxController::_recycleVFXStun);
    schema.Field("_health", &HitBoxController::_health).Required();
}

void HitBoxController::OnStart() {
    _playerController = Object().GetInParents<PlayerController>();
}

// Switched off, it will not hear that it has left the ice.
void HitBoxController::OnDisable() {
    if (_playerController) _playerController->isOnIce = false;
}

// Nor does it hear of a floor that is switched off under it.
void HitBoxController::OnPhysicsStep() {
    if (!_playerController) return;
    if (IsGone(_platform)) _playerController->MovingPlatForm = nullptr;
    if (IsGone(_ice)) _playerController->isOnIce = false;
}

void HitBoxController::OnTriggerEnter(Collider& other) {
    if (!_playerController) return;
    SceneObject& touched = other.Object();
    if (touched.Tag() == kPlatformTag) {
        Log::Info("log platform");
        _platform = &other;
        // Stays null if the object has the tag but no MovingPlatform component.
        _playerController->MovingPlatForm = touched.Get<MovingPlatform>();
    }
    TouchTrap(touched);
    TouchPickup(touched);
    if (_playerController->iceLayer.Contains(touched.Layer())) {
        _ice = &other;
        _playerController->isOnIce = true;
    }
}

void HitBoxController::OnTriggerExit(Collider& other) {
    if (!_playerController) return;
    const SceneObject& left = other.Object();
    if (left.Tag() == kPlatformTag) {
        Log::Info("exit platform");
        _playerController->MovingPlatForm = nullptr;
    }
    if (_playerController->iceLayer.Contains(left.Layer())) _playerController->isOnIce = false;
}

void HitBoxController::TouchTrap(const SceneObject& touched) {
    if (touched.Tag() == TagConst::TRAP && !_playerController->IsShield()) {
        // The direction runs from the player to the trap: a player at x = 2 and a trap at x = 5,
        // otherwise level, give (1, 0, 0).
        _health->TakeDamage(kTrapDamage, Normalized(touched.Position() - _playerController->Object().Position()));
    } else if (touched.Tag() == TagConst::TRAP_TELE) {
        // A shield does not help here, unlike with the plain trap, but an immortal Health still
        // survives it. The direction is zero.
        _health->TakeDamage(kDeadlyDamage, {});
    }
}

void HitBoxController::TouchPickup(SceneObject& touched) {
    if (touched.Tag() == TagConst::COIN) {
        auto* coin = touched.Get<Coin>();
        // A tagged object without the component is left alone, with no effect spawned.
        if (!coin) return;
        PoolerManager::Instance().SpawnAt(_recycleVFXCoin, touched.Position());
        coin->Claim();
    } else if (touched.Tag() == TagConst::MEDICINE_STUN) {
        _playerController->SetIsStun(true);
        PoolerManager::Instance().SpawnAt(_recycleVFXStun, touched.Position());
        // Switched off so that it can't be picked up a second time.
        touched.SetActive(false);
    } else if (touched.Tag() == TagConst::JETPACK_TRIGGER && _playerController->IndexJetpack == 0) {
        // Leaving 0 closes this branch, so touching another trigger neither resets the index nor
        // shows the GUI again.
        _playerController->IndexJetpack = 1;
        GuiManager::Instance().ShowJetpackGUI();
    }
}

}  // namespace hop
