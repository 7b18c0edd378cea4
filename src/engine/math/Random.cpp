/*
 * Draws numbers from a 64-bit state that moves on with each draw, so a seed fixes the whole
 * sequence. Each run has two separate generators, so draws from one never shift the other's
 * sequence.
 */
#include "engine/math/Random.h"

#include "engine/base/PerRun.h"
#include "engine/world/Engine.h"

namespace hop {
namespace {

struct Generators {
    Random Game{Engine::Options().Seed};
    Random Looks{~Engine::Options().Seed};
};

}  // namespace

Random& Random::Game() {
    return PerRun<Generators>().Game;
}

Random& Random::Looks() {
    return PerRun<Generators>().Looks;
}

int Random::Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    // Scales the draw to 0..span-1, so `max` is never returned unless it equals `min`. Range(0,
    // 10) with a draw of half the 32-bit range gives 5; Range(5, 2) counts down through 5, 4 and
    // 3.
    const auto offset = static_cast<int64_t>(Next() * static_cast<uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float Random::Range(float min, float max) {
    return Lerp(min, max, Value());
}

float Random::Value() {
    // A float holds 24 bits exactly, so both 0 and 1 can come up.
    return static_cast<float>(Next() >> 8) / 0xffffff;
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        // Points in the cube's corners are drawn again, which keeps the spread even but makes the
        // number of draws vary.
        if (SquaredLength(point) <= 1) return point;
    }
}

uint32_t Random::Next() {
    // SplitMix64.
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

}  // namespace hop
