#pragma once

#include "level/TargetZone.h"
#include "toolkit/pools/RecycleObject.h"

namespace hop {

/// Takes a copy from the main pool and shows it at a point. An empty template shows nothing.
void ShowPooled(const Template<RecycleObject>& source, Vector3 position);
/// The same for a plain effect, from the pool that is keyed by template.
void ShowEffect(const Template<>& source, Vector3 position);

/// Drops a pooled object beside itself when asked to.
class ActionSpawn : public Component {
public:
    static void Describe(Schema<ActionSpawn>& schema);

    void Spawn() { ShowPooled(_spawnObject, Object().Position() + _offset); }

private:
    Template<RecycleObject> _spawnObject;
    Vector3 _offset;  ///< In world directions.
};

/// Shows a pooled effect whenever a target enters.
class TriggerSpawn : public TargetZone {
public:
    static void Describe(Schema<TriggerSpawn>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    Template<> _spawnObject;
    Vector3 _offset;  ///< In world directions.
};

}  // namespace hop
