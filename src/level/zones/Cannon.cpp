/*
 * Carries a shot from entry to reload. Entry locks the player at _pointShoot and starts ArmLater,
 * which waits, triggers the "Hit" animation and stores Fire in _shootAction for Shoot to run. Fire
 * frees the player, throws the player out and keeps the cannon busy while it reloads. OnDisable
 * breaks off the sequence at any stage.
 */
#include "level/zones/Cannon.h"

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterMover.h"
#include "player/AnimState.h"
#include "player/PlayerController.h"
#include "player/PlayerMultiTask.h"
#include "toolkit/Common.h"

namespace hop {
namespace {

constexpr float kReloadTime = 2;

// Control lock, mover and model change together, and false undoes what true did. The disabled
// mover is also the sign by which Fire knows that the player is still inside.
void SetLoaded(PlayerController& player, bool isLoaded) {
    player.IsLockControl = isLoaded;
    player.Get<CharacterMover>()->SetEnabled(!isLoaded);
    if (player.Anim()) player.Anim()->Object().SetActive(!isLoaded);
}

}  // namespace

void Cannon::Describe(Schema<Cannon>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_forceUp", &Cannon::_forceUp).Within(0);
    schema.Field("_forceDirection", &Cannon::_forceDirection);
    schema.Field("_delayShoot", &Cannon::_delayShoot).Within(0);
    schema.Field("_pointShoot", &Cannon::_pointShoot).Required();
    schema.Field("_actionShoot", &Cannon::_actionShoot);
    schema.Operation("Shoot", &Cannon::Shoot);
}

void Cannon::OnStart() {
    _anim = Object().GetInChildren<Animator>();
}

void Cannon::OnTriggerEnter(Collider& other) {
    auto* player = Target<PlayerController>(other);
    if (_isShoot || !_pointShoot || !player) return;
    // Tested before anything is changed, because SetLoaded and Fire use the mover without a null
    // check.
    if (!player->Get<CharacterMover>() || !player->Get<PlayerMultiTask>()) return;
    _isShoot = true;
    Hold(*player);
    if (_anim) _anim->SetTrigger("In");
    Start(ArmLater());
}

Routine Cannon::ArmLater() {
    co_await Seconds{_delayShoot};
    if (_anim) _anim->SetTrigger("Hit");
    _shootAction = [this] { Fire(); };
}

void Cannon::Shoot() {
    // A copy, since being switched off in the shot's own events disarms the cannon.
    if (const Action shot = _shootAction) shot();
}

void Cannon::Fire() {
    // A skip may have fetched the player out meanwhile.
    PlayerController* player = _loaded && !_loaded->Get<CharacterMover>()->IsEnabled() ? _loaded.Get() : nullptr;
    _actionShoot.Invoke();
    // Comes after the player has been read, since it clears _loaded and enables the mover, and
    // before the throw, so that the mover is running again when the force arrives.
    LetGo();
    if (player && _pointShoot) {
        player->ForceDirection = Flat(_pointShoot->Forward()) * _forceDirection;
        player->AddForce(_forceUp);
    }
    // With the default _delayShoot of 1 the cannon is busy for at least 3 seconds: 1 until it is
    // armed, the wait for Shoot, then 2 of reloading.
    Start(Common::OnDelayFunc([this] { _isShoot = false; }, kReloadTime));
}

void Cannon::OnDisable() {
    LetGo();
    _shootAction = nullptr;
    // The reload may not finish on an object that is switched off, and the cannon would then
    // refuse every later player.
    _isShoot = false;
}

void Cannon::Hold(PlayerController& player) {
    _loaded = &player;
    SetLoaded(player, true);
    player.Object().SetPosition(_pointShoot->Position());
    player.Object().SkipInterpolation();
}

void Cannon::LetGo() {
    if (_loaded) SetLoaded(*_loaded, false);
    _loaded = nullptr;
}

}  // namespace hop
