#pragma once

#include "level/zones/TriggerTrack.h"

namespace hop {

/// Base of the zones that know which target stands inside them.
class TargetWatch : public TriggerTrack {
protected:
    LayerMask _watched;
    Ref<SceneObject> _inside;

private:
    /// Whoever is still inside when it returns enters anew.
    void OnDisable() final { _inside = nullptr; }
    void OnTriggerEnter(Collider& other) final;
    void OnTriggerExit(Collider& other) final;
    void SimulatedOnTriggerExit(Collider& other) final { OnTriggerExit(other); }
};

/// A sight zone of the watcher boss.
class ChasingDetect : public TargetWatch {
public:
    static void Describe(Schema<ChasingDetect>& schema);

    /// Null while the player is outside.
    SceneObject* Player() const { return _inside; }
    void Reset() { _inside = nullptr; }
};

/// The zone that sets off a rushing trap.
class DetectTarget : public TargetWatch {
public:
    static void Describe(Schema<DetectTarget>& schema);

    /// Null while no target is inside.
    SceneObject* Target() const { return _inside; }
};

}  // namespace hop
