#pragma once

#include "engine/Core.h"
#include "engine/render/Gradient.h"

namespace hop {

/// Bursts in its own colours when the `Health` beside it is killed.
class SpawnDeadExplosion : public Component {
public:
    static void Describe(Schema<SpawnDeadExplosion>& schema);

    /// `direction` is that of the killing hit.
    void Spawn(Vector3 direction);

private:
    Gradient _color;
    int _count = 40;
};

}  // namespace hop
