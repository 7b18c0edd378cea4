#pragma once

#include "level/zones/TriggerTrack.h"

namespace hop {

/// A step that sinks while the player stands on it, and rises again afterwards.
class Stair : public TriggerTrack {
public:
    static void Describe(Schema<Stair>& schema);

    void Active();
    void UnActive();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SimulatedOnTriggerExit(Collider& other) override { OnTriggerExit(other); }

    LayerMask _targetMask;
    float _speedFall = 0;
    float _speedRevive = 0;
    Vector3 _offsetDrop;  ///< In world directions.
    bool _isDrop = false;
    bool _isRevive = false;
    Vector3 _startPos;
    Vector3 _dropPos;
};

}  // namespace hop
