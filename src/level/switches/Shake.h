#pragma once

#include "level/switches/InteractSwitch.h"

namespace hop {

/// Shakes the camera of a player who is near enough.
class Shake : public InteractSwitch {
public:
    static void Describe(Schema<Shake>& schema);

    void ActiveSwitch() override;

private:
    float _distance = 3;  ///< Below 0, any distance is near enough.
    float _intensity = 0.5f;
    float _duration = 0.5f;
};

}  // namespace hop
