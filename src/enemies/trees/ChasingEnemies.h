#pragma once

#include "level/TargetZone.h"

namespace hop {

/// The zone that tells behaviour-tree enemies whom to chase: the first to have entered of those who are inside.
class ChasingEnemies : public TargetZone {
public:
    static void Describe(Schema<ChasingEnemies>& schema);

    SceneObject* GetTarget() const;
    /// Forgets everyone, until they enter anew.
    void Reset();

    Ref<SceneObject> Target;
    AuthoredEvent<> EventReset;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

    std::vector<Ref<SceneObject>> _hashsetEnemies;  ///< Each once, in the order of their coming.
    bool _isResetInDisable = false;
};

}  // namespace hop
