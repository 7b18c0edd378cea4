/*
 * Records each particle system's own speed once and scales from that record, so repeated calls do
 * not compound: a system authored at 2 runs at 3 for speed 1.5, and at 2 again for speed 1.
 */
#include "player/weapons/EffectSpeed.h"

#include "engine/render/ParticleSystem.h"

namespace hop {

void EffectSpeed::Describe(Schema<EffectSpeed>& schema) {
    schema.Operation("SetSpeed", &EffectSpeed::SetSpeed);
    schema.Operation("Play", &EffectSpeed::Play);
}

void EffectSpeed::Init() {
    if (std::exchange(_isInit, true)) return;
    _parentVfx = Get<ParticleSystem>();
    Remember(_parentVfx);
    for (const SceneObject* child : Object().Children()) Remember(child->Get<ParticleSystem>());
}

void EffectSpeed::Remember(ParticleSystem* system) {
    if (system) _dictParticlies.emplace_back(system, system->SimulationSpeed);
}

void EffectSpeed::SetSpeed(float speed) {
    Init();
    for (const auto& [system, baseSpeed] : _dictParticlies) {
        if (system) system->SimulationSpeed = baseSpeed * speed;
    }
}

// Needs an earlier Init or SetSpeed, which looks up the object's own system; without one it does
// nothing.
void EffectSpeed::Play() {
    if (_parentVfx) _parentVfx->Play();
}

}  // namespace hop
