/*
 * Gets an explosion from the battle manager, puts it at this object, turned along the hit, and
 * colours its particles. An explosion without a particle system is still placed.
 */
#include "level/looks/SpawnDeadExplosion.h"

#include "engine/render/ParticleSystem.h"
#include "player/BattleManager.h"

namespace hop {

void SpawnDeadExplosion::Describe(Schema<SpawnDeadExplosion>& schema) {
    schema.Field("_color", &SpawnDeadExplosion::_color);
    schema.Field("_count", &SpawnDeadExplosion::_count).Within(0);
}

void SpawnDeadExplosion::Spawn(Vector3 direction) {
    const RecycleObject* explosion = BattleManager::Instance().SpawmDeadExplosion();
    if (!explosion) return;
    explosion->Object().SetPose(Object().Position(), LookRotation(direction));
    auto* particles = explosion->Get<ParticleSystem>();
    if (!particles) return;
    particles->StartColor = _color;
    // The count replaces a burst that is there already; an effect whose burst is 0 keeps it at 0.
    if (particles->Burst > 0) particles->Burst = _count;
}

}  // namespace hop
