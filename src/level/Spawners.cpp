/*
 * Shows copies of templates at a point, taken from one of two pools: ShowPooled uses the
 * PoolerManager and ShowEffect uses ObjectPooling. Both end in ShowAt, and both do nothing when
 * the pool hands back null.
 */
#include "level/Spawners.h"

#include "toolkit/pools/ObjectPooling.h"
#include "toolkit/pools/PoolerManager.h"

namespace hop {
namespace {

// The order matters: a copy that arrives switched off is already in its new place when SetActive
// wakes it, so its enabling code can rely on the position.
void ShowAt(SceneObject& object, Vector3 position) {
    object.SetPosition(position);
    object.SkipInterpolation();
    object.SetActive(true);
}

}  // namespace

void ShowPooled(const Template<RecycleObject>& source, Vector3 position) {
    if (RecycleObject* copy = PoolerManager::Instance().Spawn(source, true)) ShowAt(copy->Object(), position);
}

void ShowEffect(const Template<>& source, Vector3 position) {
    if (SceneObject* copy = ObjectPooling::GetObject(source)) ShowAt(*copy, position);
}

void ActionSpawn::Describe(Schema<ActionSpawn>& schema) {
    schema.Field("_spawnObject", &ActionSpawn::_spawnObject);
    schema.Field("_offset", &ActionSpawn::_offset);
    schema.Operation("Spawn", &ActionSpawn::Spawn);
}

void TriggerSpawn::Describe(Schema<TriggerSpawn>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_spawnObject", &TriggerSpawn::_spawnObject);
    schema.Field("_offset", &TriggerSpawn::_offset);
}

void TriggerSpawn::OnTriggerEnter(Collider& other) {
    if (IsTarget(other)) ShowEffect(_spawnObject, Object().Position() + _offset);
}

}  // namespace hop
