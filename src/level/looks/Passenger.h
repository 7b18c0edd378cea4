#pragma once

#include "engine/Core.h"

namespace hop {

class RecycleObject;

/// Stands in for the player where a cut scene carries the player off: while enabled, it shows the character that the
/// player wears, standing on its object.
class Passenger : public Component {
    void OnEnable() override;
    void OnDisable() override;

    Ref<RecycleObject> _model;
};

}  // namespace hop
