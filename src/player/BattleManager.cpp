/*
 * Fetches battle effects from the pool and writes the damage numbers. The four spawning methods
 * each hand their own template to Spawn, which gives null when none is set, so callers must check
 * the result. A spawned text shows its hit only once ShowHealth has been called.
 */
#include "player/BattleManager.h"

#include "engine/canvas/Text.h"
#include "toolkit/Common.h"
#include "toolkit/pools/PoolerManager.h"

namespace hop {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};

template <class T>
T* Spawn(const Template<T>& effect) {
    return effect ? PoolerManager::Instance().Spawn<T>(effect, true) : nullptr;
}

}  // namespace

void UITextHealth::Describe(Schema<UITextHealth>& schema) {
    schema.Extends<RecycleObject>();
    schema.Field("_txtHealth", &UITextHealth::_txtHealth).Required();
}

void UITextHealth::ShowHealth(float dmg, bool isPlayer) {
    // Colour and text are both set at each call, because a pooled text still carries those of its
    // last use.
    _txtHealth->SetColor(isPlayer ? kWhite : kRed);
    // The minus sign is added here, so damage is passed as a positive number: 25 appears as a
    // minus before the short form of 25.
    _txtHealth->SetText("-" + Common::FormatShorten(dmg));
}

void BattleManager::Describe(Schema<BattleManager>& schema) {
    schema.Extends<Singleton>();
    schema.Field("_textHealth", &BattleManager::_textHealth);
    schema.Field("_bloodExplosion", &BattleManager::_bloodExplosion);
    schema.Field("_bloodPlayerExplosion", &BattleManager::_bloodPlayerExplosion);
    schema.Field("_deadExplosion", &BattleManager::_deadExplosion);
}

UITextHealth* BattleManager::SpawmTextHealth() {
    return Spawn(_textHealth);
}

RecycleObject* BattleManager::SpawmBloodExplosion() {
    return Spawn(_bloodExplosion);
}

RecycleObject* BattleManager::SpawmBloodPlayerExplosion() {
    return Spawn(_bloodPlayerExplosion);
}

RecycleObject* BattleManager::SpawmDeadExplosion() {
    return Spawn(_deadExplosion);
}

}  // namespace hop
