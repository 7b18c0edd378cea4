#pragma once

#include "engine/Core.h"

namespace hop {

class CapsuleCollider;

/// Calls the coins that come near to the character.
class TriggerMagnet : public Component {
public:
    static void Describe(Schema<TriggerMagnet>& schema);

    void SetRadius(float radius);

private:
    void OnTriggerEnter(Collider& other) override;

    LayerMask _targetMask;
    Ref<CapsuleCollider> _collider;
};

}  // namespace hop
