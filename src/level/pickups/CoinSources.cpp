/*
 * Supplies coins to the level in three ways: from a fixed spot, by revealing prepared objects in
 * turn, and by bursting out of something broken. A spot borrows a coin from the data manager when
 * enabled and links itself to it, so that the coin can report its collection. The burst chooses a
 * random count and leaves the spawning to the data manager.
 */
#include "level/pickups/CoinSources.h"

#include "game/data/DataManager.h"
#include "level/pickups/Coin.h"
#include "toolkit/Switching.h"

namespace hop {
namespace {

/// Far more than a pot of the game's spills, and few enough that the player can still run through them all.
constexpr float kMostCoins = 200;

}  // namespace

void CoinPooler::Describe(Schema<CoinPooler>& schema) {
    schema.Field("_coinType", &CoinPooler::_coinType);
    schema.Field("_isScaleHighLight", &CoinPooler::_isScaleHighLight);
    schema.Field("IsClaim", &CoinPooler::IsClaim);
    schema.Operation("Claim", &CoinPooler::Claim);
}

void CoinPooler::Claim() {
    // The spot lets go of the coin, so that its own `OnDisable` doesn't later switch off one that
    // may be in use elsewhere.
    _coin = nullptr;
    IsClaim = true;
}

void CoinPooler::OnEnable() {
    // A collected spot stays empty however often it is switched on again, unless `IsClaim` is
    // reset from outside.
    if (IsClaim) return;
    SceneObject* coin = DataManager::Instance().GetCoinRecycle(_coinType, &Object());
    // The pool may yield no object, or one without a `Coin`; the spot then stays empty and tries
    // again when next enabled.
    _coin = coin ? coin->Get<Coin>() : nullptr;
    if (!_coin) return;
    coin->SetParent(&Object());
    coin->SetPosition(Object().Position());
    coin->SetActive(true);
    // Comes after activation, since the coin's own `OnEnable` resets its state and `Init` then
    // attaches it to this spot.
    _coin->Init(this, _isScaleHighLight);
}

void CoinPooler::OnDisable() {
    // An uncollected coin goes off with its spot, which makes it reset itself and drop its link.
    SetActive(_coin, false);
}

void CoinSpawnActive::Describe(Schema<CoinSpawnActive>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_arrObject", &CoinSpawnActive::_arrObject);
    schema.Field("_delayNextShow", &CoinSpawnActive::_delayNextShow).Within(0);
    schema.Operation("Trigger", &CoinSpawnActive::Trigger);
}

void CoinSpawnActive::Trigger() {
    if (_isShow) return;
    // Set before the routine starts, so further entries during the reveal don't begin a second
    // one.
    _isShow = true;
    Start(ShowObject());
}

void CoinSpawnActive::OnTriggerEnter(Collider& other) {
    if (IsTarget(other)) Trigger();
}

Routine CoinSpawnActive::ShowObject() {
    for (SceneObject* object : _arrObject) {
        SetActive(object, true);
        // The pause follows each object, so the first shows at once: with a delay of 0.5, three
        // objects appear at 0, 0.5 and 1 second.
        co_await Seconds{_delayNextShow};
    }
}

void BreakCoin::Describe(Schema<BreakCoin>& schema) {
    schema.Field("_coinMin", &BreakCoin::_coinMin).Within(0, kMostCoins);
    schema.Field("_coinMax", &BreakCoin::_coinMax).Within(0, kMostCoins);
    schema.Field("_coinType", &BreakCoin::_coinType);
    schema.Field("CoinValue", &BreakCoin::CoinValue).Within(0);
    schema.Field("_coinMinDrop", &BreakCoin::_coinMinDrop).Within(0, kMostCoins);
    schema.Field("_coinMaxDrop", &BreakCoin::_coinMaxDrop).Within(0, kMostCoins);
    schema.Field("_dropRate", &BreakCoin::_dropRate);
    schema.Field("_coinTypeDrop", &BreakCoin::_coinTypeDrop);
    schema.Operation("SpawnCoins", &BreakCoin::SpawnCoins);
    schema.Operation("DropCoins", &BreakCoin::DropCoins);
}

void BreakCoin::DropCoins() {
    // The draw lies between 0 and 100, so a rate of 30 succeeds in about 30 of 100 calls, and a
    // rate of 0 never does.
    if (Random::Game().Range(0.f, 100.f) < _dropRate) Throw(_coinMinDrop, _coinMaxDrop, _coinTypeDrop);
}

void BreakCoin::Throw(int min, int max, CoinType type) const {
    // Whole-number draws leave out the upper bound: 1 and 3 give one or two coins.
    const int count = Random::Game().Range(min, max);
    DataManager::Instance().SpawnCoins(Object().Position(), static_cast<float>(count), type, CoinValue);
}

}  // namespace hop
