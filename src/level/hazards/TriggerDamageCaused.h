#pragma once

#include "level/TargetZone.h"

namespace hop {

/// Hurts what is inside it, with one cool-down for all.
class TriggerDamageCaused : public TargetZone {
public:
    static void Describe(Schema<TriggerDamageCaused>& schema);

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

    float _damage = 0;
    float _timeDelayBetweenDamage = 0;
    float _timeDelayDamage = 0;  ///< Cool-down left.
    bool _isCanTriggerDamage = false;
};

}  // namespace hop
