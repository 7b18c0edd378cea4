#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace hop {

/// A small seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    /// The run's generator for everything that decides play.
    static Random& Game();
    /// The run's generator for particles and other looks, so that drawing never changes a run.
    static Random& Looks();

    /// Excludes `max`; equal bounds give that value.
    int Range(int min, int max);
    /// Includes `max`.
    float Range(float min, float max);
    /// 0..1.
    float Value();

    Vector3 InsideUnitSphere();

private:
    uint32_t Next();

    uint64_t _state;
};

}  // namespace hop
