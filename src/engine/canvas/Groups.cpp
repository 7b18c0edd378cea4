/*
 * Changes placements by a fade, which multiplies with that of the objects above, and by two
 * scalings worked out afresh from the unheld clock.
 */
#include "engine/canvas/Groups.h"

#include "engine/world/Time.h"

namespace hop {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::_alpha);
}

void CanvasGroup::Adjust(Placement& placement) const {
    placement.Alpha *= Clamp01(_alpha);
}

void PopIn::Describe(Schema<PopIn>& schema) {
    schema.Field("from", &PopIn::_from);
    schema.Field("duration", &PopIn::_duration);
}

void PopIn::OnEnable() {
    _startTime = Time::UnheldNow();
}

void PopIn::Animate(Placement& placement) const {
    constexpr float kOvershoot = 2.2f;
    const float left = Clamp01(Ratio(_startTime + _duration - Time::UnheldNow(), _duration));
    // `left` runs from 1 to 0. With `_from` at 0.7 the scale starts at 1 - 0.3 = 0.7, is already
    // past full size at 1.045 halfway, and settles at 1.
    placement.Scale(Vector2(1 + (1 - _from) * left * left * (kOvershoot - (kOvershoot + 1) * left)));
}

void Pulse::Describe(Schema<Pulse>& schema) {
    schema.Field("amount", &Pulse::_amount);
    schema.Field("period", &Pulse::_period);
}

void Pulse::Animate(Placement& placement) const {
    placement.Scale(Vector2(1 + _amount * std::sin(2 * kPi * Ratio(Time::UnheldNow(), _period))));
}

}  // namespace hop
