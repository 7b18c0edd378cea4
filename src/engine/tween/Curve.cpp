/*
 * Turns keys into a piecewise cubic: the constructor gives each key a slope, `Evaluate` blends the
 * heights and slopes of the two keys around a time, and `ReadValue` refuses content whose times do
 * not rise.
 */
#include "engine/tween/Curve.h"

namespace hop {
namespace {

/// The harmonic mean of the slopes on either side: level at a turning point, and never steep enough to overshoot.
float SlopeThrough(Vector2 before, Vector2 key, Vector2 after) {
    const float in = Ratio(key.y - before.y, key.x - before.x);
    const float out = Ratio(after.y - key.y, after.x - key.x);
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5, nearer the gentler one. Opposite signs or a flat
    // side give 0.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

}  // namespace

Curve::Curve(const std::vector<Vector2>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
        const bool isInner = i > 0 && i + 1 < keys.size();
        _keys.push_back({keys[i].x, keys[i].y, isInner ? SlopeThrough(keys[i - 1], keys[i], keys[i + 1]) : 0});
    }
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin()) return _keys.front().Height;
    if (next == _keys.end()) return _keys.back().Height;

    const Key& last = next[-1];
    const float span = next->Time - last.Time;
    const float t = (time - last.Time) / span;
    // Nothing at either key, where `t` is 0 or 1. In between it makes the curve leave and arrive
    // with their slopes.
    const float bend = span * t * (1 - t) * (last.Slope * (1 - t) - next->Slope * t);
    return last.Height + (next->Height - last.Height) * t * t * (3 - 2 * t) + bend;
}

void ReadValue(const Value& value, Curve& out) {
    const auto keys = value.IsScalar() ? std::vector{Vector2(0, value.As<float>())} : value.As<std::vector<Vector2>>();
    for (size_t i = 1; i < keys.size(); ++i) {
        // Equal times are refused too, as `span` would be 0.
        if (keys[i].x <= keys[i - 1].x) value.Fail("the times of a curve must rise");
    }
    out = Curve(keys);
}

}  // namespace hop
