/*
 * Paints grey textures from formulas instead of loading them. `Paint` runs a function over the
 * centre of each texel, stores the amounts as bytes and uploads them as a repeating texture with
 * mipmaps. `PaintPattern` hands it `InkAt`; `PaintParticleLooks` first splits the square into
 * cells and hands each to `CoverAt`. Most shapes are signed distances that `Inside` turns into
 * ink. `GridOf` tells the same shapes as measures of lines where that is possible, so its numbers
 * must agree with those in `InkAt`.
 */
#include "engine/render/Patterns.h"

#include <glm/common.hpp>

namespace hop {
namespace {

constexpr int kResolution = 256;

/// Ink where a distance from an outline is negative, with an edge about a texel wide.
float Inside(float distance, float softness = 1.f / kResolution) {
    // Exactly on the outline this gives 0.5; it reaches 1 at `softness` inside and 0 at `softness`
    // outside.
    return Clamp01(0.5f - distance / (2 * softness));
}

/// The distance to the nearest whole number, 0..0.5.
float Saw(float x) {
    // Its period is 1, so what is built from it meets itself at the texture's edges: 0.75 and 1.25
    // both give 0.25.
    return std::abs(x - std::round(x));
}

/// A fixed random point of the unit square for each cell of a grid that repeats.
Vector2 Scatter(Vector2 cell, float period) {
    // The floored remainder brings cells outside the square back in: with a period of 4, column -1
    // becomes 3. Without it a seam would show where the texture repeats.
    const Vector2 wrapped = glm::mod(cell, period);
    // Adding the period once more keeps the first cell's seed from being 0, which would stay 0
    // through the mixing. Overflow of the unsigned products is part of the mixing.
    const auto seed = static_cast<uint32_t>(wrapped.x + wrapped.y * period + period) * 2654435761U;
    const uint32_t mixed = (seed ^ (seed >> 15)) * 2246822519U;
    return Vector2((mixed >> 8) & 255, (mixed >> 20) & 255) / 255.f;
}

// Blends random values at the four corners of a cell, 0..1. The smooth step flattens the slope at
// cell borders, so no creases show. `cells` must be whole for the result to repeat.
float Clouds(Vector2 at, float cells) {
    const Vector2 cell = glm::floor(at * cells);
    const Vector2 t = glm::smoothstep(0.f, 1.f, at * cells - cell);
    const auto corner = [&](float x, float y) { return Scatter(cell + Vector2(x, y), cells).x; };
    return Lerp(Lerp(corner(0, 0), corner(1, 0), t.x), Lerp(corner(0, 1), corner(1, 1), t.x), t.y);
}

/// How far a point lies from the wavy borders between scattered cells; about 0 on a border.
float Cracks(Vector2 at, float cells) {
    // The sines make five and four full waves across the square, so the bent borders still meet at
    // its edges.
    const Vector2 wavy = at * cells + 0.1f * Vector2(std::sin(at.y * 10 * kPi), std::sin(at.x * 8 * kPi));
    std::array<float, 9> distances{};
    for (int i = 0; i < 9; ++i) {
        // Walks the cell and its eight neighbours: `i` = 5 gives the offset (1, 0).
        const Vector2 cell = glm::floor(wavy) + Vector2(i % 3 - 1, i / 3 - 1);
        distances[i] = Distance(cell + 0.15f + Scatter(cell, cells) * 0.7f, wavy);
    }
    // Only the three nearest matter, in order. Where all three are equally far, the result drops
    // to -0.16.
    std::ranges::partial_sort(distances, distances.begin() + 3);
    // The third nearest rounds off the corners where borders meet.
    return distances[1] - distances[0] - 0.16f * Clamp01(1 - (distances[2] - distances[0]) / 0.45f);
}

float InkAt(Pattern pattern, Vector2 at) {
    const float x = at.x;
    const float y = at.y;
    switch (pattern) {
        case Pattern::None: return 0;
        case Pattern::Checks: return (x < 0.5f) != (y < 0.5f) ? 1 : 0;
        case Pattern::Stripes: return Inside(Saw(x + y) - 0.25f);
        case Pattern::Bands: return Inside(Saw(y) - 0.25f);
        // The first distance is to the dots on the corners, the second to the one in the middle.
        case Pattern::Dots: return Inside(std::min(std::hypot(Saw(x), Saw(y)), std::hypot(x - 0.5f, y - 0.5f)) - 0.17f);
        // The inner wave swings by 0.25 and the band is 0.4 high, as `GridOf` has it.
        case Pattern::Zigzag: return Inside(Saw(y + Saw(x * 2) / 2) - 0.2f);
        // Halving the first wave turns it back into a distance in `y`. The upper row's upright
        // joints are shifted by half a brick.
        case Pattern::Bricks: return Inside(std::min(Saw(y * 2) / 2, Saw(y < 0.5f ? x : x + 0.5f)) - 0.025f);
        case Pattern::Planks: return std::max(Inside(Saw(y * 2) / 2 - 0.02f), y < 0.5f ? 0.25f : 0);
        case Pattern::Tiles: return Inside(std::min(Saw(x), Saw(y)) - 0.025f);
        case Pattern::Noise: return Inside(0.52f - 0.7f * Clouds(at, 4) - 0.3f * Clouds(at, 9), 0.03f);
        case Pattern::Water:
            return std::max(Inside(Cracks(at, 4) - 0.16f * Clouds(at, 3) + 0.04f, 0.025f), 0.3f * Clouds(at, 2));
        case Pattern::Lava: return Inside(Cracks(at, 4) - 0.1f, 0.16f);
        case Pattern::Arrows:
            // The greater of two distances keeps only what lies in both shapes: a bent band, cut
            // off 0.4 from the middle.
            return Inside(std::max(Saw(y + std::abs(x - 0.5f) * 0.8f) - 0.17f, std::abs(x - 0.5f) - 0.4f));
    }
    return 0;
}

/// `at` runs from -1 to 1.
float CoverAt(ParticleLook look, Vector2 at) {
    // In units of a look's cell, which is 2 wide and has 64 texels, so a texel is about 0.03. Each
    // look fades to 0 before or at the cell's edge, which keeps neighbours on the sheet apart.
    constexpr float kEdge = 0.04f;
    const float radius = Length(at);
    const float angle = std::atan2(at.x, at.y);
    const Vector2 away = glm::abs(at);
    switch (look) {
        case ParticleLook::Puff:
            return Inside(radius - 0.8f - 0.04f * std::sin(angle * 5) - 0.03f * std::sin(angle * 2), 0.06f);
        case ParticleLook::Glow: return std::pow(Clamp01(1 - radius), 1.6f);
        case ParticleLook::Spark: return Inside(std::pow(away.x, 0.6f) + std::pow(away.y, 0.6f) - 0.92f, kEdge);
        case ParticleLook::Star: {
            // The angle to the nearest of five tips. The outline is about 0.9 from the centre at a
            // tip and 0.46 in a notch.
            const float offTip = Saw(angle * 5 / (2 * kPi)) * 2 * kPi / 5;
            return Inside(radius * std::cos(offTip - 1.1f) - 0.41f, kEdge / 2);
        }
        case ParticleLook::Square: return Inside(std::max(away.x - 0.8f, away.y - 0.5f), kEdge);
        case ParticleLook::Ring: return Inside(std::abs(radius - 0.8f) - 0.08f, kEdge);
        case ParticleLook::Disc: return Inside(radius - kDiscRadius, 0.12f);
        case ParticleLook::Streak: return Inside(std::hypot(at.x * 5, at.y) - 0.8f, 0.15f);
    }
    return 0;
}

template <class F>
Gpu::Texture Paint(F amountAt) {
    std::vector<uint8_t> pixels(size_t{kResolution} * kResolution);
    for (int i = 0; i < std::ssize(pixels); ++i) {
        pixels[i] = Gpu::Rgba::Byte(amountAt((Vector2(i % kResolution, i / kResolution) + 0.5f) / float{kResolution}));
    }
    Gpu::Texture texture(kResolution, kResolution, Gpu::Texture::Format::Grey, pixels.data());
    texture.MakeRepeating();
    // This gives the pixels away, so it comes after the constructor that reads them.
    texture.MakeMipmaps(std::move(pixels));
    return texture;
}

}  // namespace

Gpu::Texture PaintPattern(Pattern pattern) {
    return Paint([pattern](Vector2 at) { return InkAt(pattern, at); });
}

std::optional<Grid> GridOf(Pattern pattern) {
    switch (pattern) {
        // An overlap of 2 clears the crossings: 1 + 1 - 2 = 0, which leaves a chequerboard.
        case Pattern::Checks: return Grid{.Width = {0.5f, 0.5f}, .Overlap = 2};
        // A width of 0 means no lines in that direction. Starting at -0.25 centres the band on 0,
        // as in `InkAt`.
        case Pattern::Bands: return Grid{.Width = {0, 0.5f}, .Start = -0.25f};
        case Pattern::Zigzag: return Grid{.Width = {0, 0.4f}, .Start = -0.2f, .Zigzag = 0.25f};
        case Pattern::Tiles: return Grid{.Width = {0.05f, 0.05f}, .Start = -0.025f};
        default: return std::nullopt;
    }
}

Gpu::Texture PaintParticleLooks() {
    return Paint([](Vector2 at) {
        const Vector2 cell = glm::floor(at * float{kLookGrid});
        // Row times columns plus column: cell (1, 1) is number 5, `Ring`. Cells beyond the last
        // look match no case and stay empty.
        const auto look = static_cast<ParticleLook>(cell.y * kLookGrid + cell.x);
        return CoverAt(look, (at * float{kLookGrid} - cell) * 2.f - 1.f);
    });
}

}  // namespace hop
