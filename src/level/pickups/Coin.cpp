/*
 * Runs a coin from its spot or its throw to the moment it pays out. Each frame follows two flags:
 * a thrown coin waits for its timer or a landing, a resting one looks for a near magnet, and a
 * flying one closes in on it. Claiming pays the game manager, informs the spot and switches the
 * coin off, which resets it for its next use.
 */
#include "level/pickups/Coin.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/GameManager.h"
#include "level/movers/Approach.h"
#include "level/pickups/CoinSources.h"
#include "toolkit/Countdown.h"

namespace hop {
namespace {

/// The bounds of a throw's impulse, for each unit of force.
constexpr float kThrowSpread = 0.45f;
constexpr float kThrowLowest = 0.5f;
constexpr float kThrowHighest = 2;

}  // namespace

void Coin::Describe(Schema<Coin>& schema) {
    schema.Field("_scale", &Coin::_scale);
    schema.Field("_coin", &Coin::_coin);
    schema.Field("_fadeIn", &Coin::_fadeIn);
    schema.Field("_easeIn", &Coin::_easeIn);
    schema.Field("_rg", &Coin::_rg);
    schema.Field("_enviromentLayer", &Coin::_enviromentLayer);
    schema.Field("_minTimeStopCoin", &Coin::_minTimeStopCoin);
    schema.Field("_maxTimeStopCoin", &Coin::_maxTimeStopCoin);
    schema.Field("SpeedMove", &Coin::SpeedMove);
}

void Coin::OnCreate() {
    // `SetCoin` may change the value during one use, so the authored one is kept here for
    // `OnDisable` to restore.
    _templateCoin = _coin;
}

void Coin::OnEnable() {
    // A magnet from the previous use is forgotten, so `InitMagnet` must be called after the coin
    // has been switched on.
    _targetMagnet = nullptr;
    _isMove = false;
}

void Coin::OnDisable() {
    _coin = _templateCoin;
    _pooler = nullptr;
    _timeStopCoin = 0;
    ComeToRest();
}

void Coin::Init(CoinPooler* coinPooler, bool isScale) {
    _pooler = coinPooler;
    _isMove = false;
    if (isScale) {
        Scale();
    } else {
        Object().SetLocalScale(_scale);
    }
}

void Coin::Scale() {
    Tween::Scale(this, Object(), _scale, _fadeIn).SetEase(_easeIn);
}

void Coin::InitMagnet(Collider* target) {
    _targetMagnet = target;
}

void Coin::Claim() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->AddCoin(_coin);
        manager->CoinClaimInLevel += _coin;
    }
    // The spot must hear of this before the coin is switched off, because `OnDisable` drops the
    // link to it.
    if (_pooler) _pooler->Claim();
    Object().SetActive(false);
}

void Coin::JumpPoint(float force) {
    Scale();
    if (!_rg) return;
    Random& random = Random::Game();
    _timeStopCoin = random.Range(_minTimeStopCoin, _maxTimeStopCoin);
    // A kinematic body doesn't respond to impulses, so it is released first; clearing the velocity
    // then keeps earlier motion out of the throw.
    _rg->IsKinematic = false;
    _isAddForce = true;
    _rg->Velocity = {};
    // The upward share is always positive. With a force of 10, the push is 5 to 20 upwards and up
    // to 4.5 either way along x and z.
    const Vector3 push{random.Range(-kThrowSpread, kThrowSpread), random.Range(kThrowLowest, kThrowHighest),
                       random.Range(-kThrowSpread, kThrowSpread)};
    _rg->AddImpulse(push * force);
}

void Coin::OnFrame() {
    if (_isMove) {
        if (!_isAddForce) FlyToMagnet();
    } else if (!_isAddForce) {
        // Nearness is tested from rest alone; once the flight has begun, the coin keeps following
        // even if the magnet gets out of range.
        _isMove = IsMagnetNear();
    } else if (CountDown(_timeStopCoin)) {
        _isAddForce = false;
    }
}

bool Coin::IsMagnetNear() const {
    const GameManager* manager = GameManager::Instance();
    return _targetMagnet && manager &&
           Distance(Object().Position(), _targetMagnet->Object().Position()) < manager->DistanceMagnetCoin();
}

void Coin::FlyToMagnet() {
    // If the magnet is gone, the coin stays where it is and returns to the resting state.
    if (!_targetMagnet) {
        _isMove = false;
        return;
    }
    Approach(Object(), _targetMagnet->Bounds().Center, SpeedMove);
}

void Coin::OnCollisionEnter(const Collision& collision) {
    // Landings count only after the throw's timer has run out, so early bounces off the
    // surroundings don't freeze the coin.
    if (_timeStopCoin <= 0 && IsOnLayers(collision.Other, _enviromentLayer)) Start(DisableRigidbodyAfterDelay(0));
}

Routine Coin::DisableRigidbodyAfterDelay(float delay) {
    co_await Seconds{delay};
    ComeToRest();
}

void Coin::ComeToRest() {
    _isAddForce = false;
    if (!_rg) return;
    _rg->Velocity = {};
    _rg->IsKinematic = true;
}

}  // namespace hop
