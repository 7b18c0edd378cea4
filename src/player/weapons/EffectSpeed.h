#pragma once

#include <utility>
#include <vector>

#include "engine/Core.h"

namespace hop {

class ParticleSystem;

/// Plays the particles of its object and of that object's children at the pace of the attack.
class EffectSpeed : public Component {
public:
    static void Describe(Schema<EffectSpeed>& schema);

    void Init();
    /// Times the speeds that the systems were authored with.
    void SetSpeed(float speed);
    void Play();

private:
    void Remember(ParticleSystem* system);

    std::vector<std::pair<Ref<ParticleSystem>, float>> _dictParticlies;
    Ref<ParticleSystem> _parentVfx;
    bool _isInit = false;
};

}  // namespace hop
