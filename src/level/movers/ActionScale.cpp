/*
 * Chains scale tweens through their completion callbacks. Play takes the object to _scale, OnGrown
 * fires _eventIn and may start the way back, and OnShrunk fires _eventOut and may call Play again.
 * _sequence holds the tween started last, so that Play and OnDisable can kill it.
 */
#include "level/movers/ActionScale.h"

#include "toolkit/Common.h"

namespace hop {

void ActionScale::Describe(Schema<ActionScale>& schema) {
    schema.Field("_normalScale", &ActionScale::_normalScale);
    schema.Field("_scale", &ActionScale::_scale);
    schema.Field("_isAwake", &ActionScale::_isAwake);
    schema.Field("_delayStart", &ActionScale::_delayStart).Within(0);
    schema.Field("_easeIn", &ActionScale::_easeIn);
    schema.Field("_easeOut", &ActionScale::_easeOut);
    schema.Field("_durationIn", &ActionScale::_durationIn).Within(0);
    schema.Field("_durationOut", &ActionScale::_durationOut).Within(0);
    schema.Field("_delayIn", &ActionScale::_delayIn).Within(0);
    schema.Field("_delayOut", &ActionScale::_delayOut).Within(0);
    schema.Field("_isLoop", &ActionScale::_isLoop);
    schema.Field("_isBack", &ActionScale::_isBack);
    schema.Field("_eventOut", &ActionScale::_eventOut);
    schema.Field("_eventIn", &ActionScale::_eventIn);
    schema.Operation("Play", &ActionScale::Play);
}

void ActionScale::OnEnable() {
    Object().SetLocalScale(_normalScale);
    // The two opposite tests of _isAwake, here and in OnStart, keep the first enabling from
    // scheduling two pulses.
    if (_isAwake) PlayLater();
}

void ActionScale::OnStart() {
    if (!_isAwake) PlayLater();
}

void ActionScale::PlayLater() {
    Start(Common::OnDelayFunc([this] { Play(); }, _delayStart));
}

void ActionScale::Play() {
    // A pulse still running is stopped first, or two tweens would write the same scale.
    _sequence.Kill();
    _sequence = Tween::Scale(this, Object(), _scale, _durationIn).SetEase(_easeIn).SetDelay(_delayIn);
    _sequence.OnComplete([this] { OnGrown(); });
}

void ActionScale::OnGrown() {
    _eventIn.Invoke();
    // Without _isBack the chain ends here, at _scale: _eventOut does not fire and _isLoop has no
    // effect.
    if (!_isBack) return;
    _sequence = Tween::Scale(this, Object(), _normalScale, _durationOut).SetEase(_easeOut).SetDelay(_delayOut);
    _sequence.OnComplete([this] { OnShrunk(); });
}

void ActionScale::OnShrunk() {
    _eventOut.Invoke();
    // With the default times and no delays, a round takes 0.2 + 0.1 = 0.3 seconds.
    if (_isLoop) Play();
}

}  // namespace hop
