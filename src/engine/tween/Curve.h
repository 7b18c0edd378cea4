#pragma once

#include <vector>

#include "engine/content/Value.h"

namespace hop {

/// A smooth float curve through its keys, which never overshoots them and stays level beyond the first and the last.
/// Content writes a list of `[time, value]` in order of time, or one number for a constant.
class Curve {
public:
    Curve() = default;
    /// The times must rise.
    explicit Curve(const std::vector<Vector2>& keys);

    /// 0 for an empty curve.
    float Evaluate(float time) const;

    friend void ReadValue(const Value& value, Curve& out);

private:
    struct Key {
        float Time;
        float Height;
        float Slope;
    };

    std::vector<Key> _keys;
};

}  // namespace hop
