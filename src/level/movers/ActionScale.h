#pragma once

#include "engine/Core.h"
#include "engine/tween/Tween.h"

namespace hop {

/// Pulses between two scales.
class ActionScale : public Component {
public:
    static void Describe(Schema<ActionScale>& schema);

    /// Starts a pulse from the present scale.
    void Play();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { _sequence.Kill(); }
    void PlayLater();
    void OnGrown();
    void OnShrunk();

    Vector3 _normalScale;
    Vector3 _scale;
    bool _isAwake = false;  ///< It plays at every enabling, rather than only at its start.
    float _delayStart = 0;
    Ease _easeIn = Ease::Unset;
    Ease _easeOut = Ease::Unset;
    float _durationIn = 0.2f;
    float _durationOut = 0.1f;
    float _delayIn = 0;
    float _delayOut = 0;
    bool _isLoop = true;
    bool _isBack = true;
    AuthoredEvent<> _eventOut;
    AuthoredEvent<> _eventIn;
    Tween _sequence;
};

}  // namespace hop
