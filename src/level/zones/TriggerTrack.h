#pragma once

#include <vector>

#include "engine/Core.h"

namespace hop {

/// Base of trigger volumes that must know when something is gone. A collider that is switched off inside a volume
/// gives no exit, so this makes one up for every collider that has stopped reporting.
class TriggerTrack : public Component {
public:
    static void Describe(Schema<TriggerTrack>& schema) {
        schema.Field("_timeDelayTrack", &TriggerTrack::_timeDelayTrack);
    }

protected:
    /// Overrides call this first.
    void OnTriggerEnter(Collider& other) override;
    /// Comes one to two windows after the collider's last report, also when it gave a real exit.
    virtual void SimulatedOnTriggerExit(Collider& /*other*/) {}

private:
    using Colliders = std::vector<Ref<Collider>>;

    void OnTriggerStay(Collider& other) final;
    void OnAfterFrame() final;

    Colliders previousColliders;
    Colliders currentColliders;
    float _timeDelayTrack = 0.5f;  ///< Length of a window, in seconds; longer than a physics step.
    float _timeDelay = 0;
    Colliders tempRemoved;
};

}  // namespace hop
