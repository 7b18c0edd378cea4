/*
 * Builds the curves that have a family and a side from ten basic ones that ease in. Easing out is
 * the same curve turned about its middle, and in-out joins half-size copies of both. `Eased`
 * settles the ends itself, then splits the number of the ease into family and side.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace hop {
namespace {

// Both follow the order of `Ease`, whose numbers are split into them by division.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

constexpr int kSides = 3;
constexpr float kBackOvershoot = 1.70158f;  ///< Goes a tenth beyond the end.
constexpr float kElasticPeriod = 0.3f;

/// Four arcs, each half as wide as the one before, and so a quarter as high.
float BounceIn(float t) {
    constexpr float kWidth = 1 / 2.75f;
    float middle = 1;
    float halfWidth = kWidth;
    for (int arc = 0; arc < 3 && t < middle - halfWidth; ++arc) {
        // One and a half is the old half width plus the new one, so the arcs meet at 0. For t =
        // 0.5 one step moves the middle from 1 to 0.4545, and the result is 0.234.
        middle -= 1.5f * halfWidth;
        halfWidth /= 2;
    }
    return (halfWidth * halfWidth - (t - middle) * (t - middle)) / (kWidth * kWidth);
}

float In(Family family, float t) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
        case Family::Back: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Family::Bounce: return BounceIn(t);
    }
    return t;
}

float Shaped(Family family, Side side, float t) {
    if (side == Side::In) return In(family, t);
    if (side == Side::Out) return 1 - In(family, 1 - t);
    return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}

float Flashing(float t) {
    return 1 - std::abs(Repeat(3 * t, 2) - 1);
}

int StepsFrom(Ease first, Ease ease) {
    return static_cast<int>(ease) - static_cast<int>(first);
}

}  // namespace

float Eased(Ease ease, float t) {
    // The formulas can miss the ends slightly: Expo starts at 2^-10, not at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Unset) return Shaped(Family::Quad, Side::Out, t);
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Flash) return Flashing(t);
    if (ease > Ease::Flash) return Shaped(Family::Quad, static_cast<Side>(StepsFrom(Ease::InFlash, ease)), Flashing(t));
    const int index = StepsFrom(Ease::InSine, ease);
    // `InOutCubic` is 8 after `InSine`: 8 / 3 is 2, Cubic, and 8 % 3 is 2, InOut.
    return Shaped(static_cast<Family>(index / kSides), static_cast<Side>(index % kSides), t);
}

}  // namespace hop
