#pragma once

#include "player/abilities/CharacterAbilities.h"

namespace hop {

class ParticleSystem;

/// Slides the character down slippery slopes, steered to the sides, and lets it coast off their end.
class CharacterSlide : public CharacterAbilities {
public:
    static void Describe(Schema<CharacterSlide>& schema);

    void SlideStart();
    void HandleSlide();
    void ForceStop();
    /// Whether such a slope is underfoot. If so, the slide now points down it.
    bool CheckGroundSlide();
    void ApplySlideForce(Vector3 groundNormal);
    void OnDead() override { ShowDust(false); }

private:
    void Coast(Vector3 steering);
    void ShowDust(bool isShow);

    float _speedSlide = 0;
    float _timeDeceleration = 0;  ///< Seconds of coasting before touching the ground may end it.
    float _distanceCheck = 0;
    Ref<SceneObject> _pointGround;
    LayerMask _slopeMask;
    LayerMask _groundMask;
    Ref<ParticleSystem> _effectSmoke;

    float _timeDelay = 0;
    bool _isSlide = false;
    Vector3 _slideDirection;  ///< A velocity.
};

}  // namespace hop
