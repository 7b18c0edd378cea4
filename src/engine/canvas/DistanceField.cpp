#include "engine/canvas/DistanceField.h"

#include <array>

namespace hop {
namespace {

constexpr float kHalfCovered = 127.5f;
/// The texels each way that a point of the edge may be nearest to: twice the spread, and a round number for speed.
constexpr int kWindow = 32;
static_assert(kWindow > 2 * DistanceField::kSpread + 2);

/// For each texel, the square of its distance from the nearest point so far.
class Nearest {
public:
    explicit Nearest(glm::ivec2 size)
        : _width(size.x + kWindow), _squares(static_cast<size_t>(_width) * (size.y + kWindow), kWindow * kWindow) {}

    /// The middles of texels are at whole numbers.
    void Add(Vector2 point) {
        const glm::ivec2 first = glm::ivec2(point) - kWindow / 2 + 1;
        std::array<float, kWindow> across{};
        for (int x = 0; x < kWindow; ++x) across[x] = Square(static_cast<float>(first.x + x) - point.x);
        for (int y = first.y; y < first.y + kWindow; ++y) {
            const float down = Square(static_cast<float>(y) - point.y);
            float* row = &SquareAt(first.x, y);
            for (int x = 0; x < kWindow; ++x) row[x] = std::min(across[x] + down, +row[x]);
        }
    }

    float DistanceAt(int x, int y) { return std::sqrt(SquareAt(x, y)); }

private:
    static float Square(float value) { return value * value; }
    float& SquareAt(int x, int y) { return _squares[(y + kWindow / 2) * _width + x + kWindow / 2]; }

    int _width;
    std::vector<float> _squares;
};

}  // namespace

DistanceField::DistanceField(std::span<const uint8_t> coverage, glm::ivec2 pixels, int pitch)
    : Size((pixels + kFineness - 1) / kFineness + 2 * kSpread) {
    constexpr int kMiddle = kFineness / 2;
    const auto depthAt = [&](glm::ivec2 at) {
        const bool isWithin = at.x >= 0 && at.y >= 0 && at.x < pixels.x && at.y < pixels.y;
        return static_cast<float>(isWithin ? coverage[at.y * pitch + at.x] : 0) - kHalfCovered;
    };

    // The edge passes between two neighbouring pixels of which one is more than half covered, and the other less.
    Nearest nearest(Size);
    for (glm::ivec2 at(-1); at.y < pixels.y; ++at.y) {
        for (at.x = -1; at.x < pixels.x; ++at.x) {
            const float here = depthAt(at);
            for (const glm::ivec2& step : {glm::ivec2(1, 0), glm::ivec2(0, 1)}) {
                const float there = depthAt(at + step);
                if (here * there > 0) continue;
                const Vector2 crossing = Vector2(at - kMiddle) + Vector2(step) * (here / (here - there));
                nearest.Add(crossing / float{kFineness} + float{kSpread});
            }
        }
    }

    for (int y = 0; y < Size.y; ++y) {
        for (int x = 0; x < Size.x; ++x) {
            const float side = depthAt((glm::ivec2(x, y) - kSpread) * kFineness + kMiddle);
            const float depth = std::copysign(nearest.DistanceAt(x, y), side) / kSpread;
            Texels.push_back(static_cast<uint8_t>(std::clamp(128.5f + depth * 128, 0.f, 255.f)));
        }
    }
}

}  // namespace hop
