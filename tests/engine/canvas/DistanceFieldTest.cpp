/*
 * Draws a disc as coverage bytes, makes a DistanceField of it and compares each texel with the
 * distance worked out by geometry.
 */
#include <gtest/gtest.h>

#include "engine/canvas/DistanceField.h"

namespace hop {
namespace {

TEST(DistanceFieldTest, GivesTheDistanceFromADiscThatTouchesItsBorders) {
    constexpr int kPixels = 90;
    constexpr int kPitch = 92;
    constexpr float kRadius = kPixels / 2.f;
    // Each row has two bytes more than the picture, left at 255, so reading past column 89 would
    // add ink beside the disc.
    std::vector<uint8_t> coverage(size_t{kPitch} * kPixels, 255);
    for (int y = 0; y < kPixels; ++y) {
        for (int x = 0; x < kPixels; ++x) {
            const float depth = kRadius - Length(Vector2(x, y) + 0.5f - kRadius);
            coverage[y * kPitch + x] = static_cast<uint8_t>(Clamp01(depth + 0.5f) * 255);
        }
    }

    const DistanceField field(coverage, {kPixels, kPixels}, kPitch);

    constexpr float kSpread = DistanceField::kSpread;
    ASSERT_EQ(field.Size, glm::ivec2(kPixels / DistanceField::kFineness + 2 * DistanceField::kSpread));
    for (int y = 0; y < field.Size.y; ++y) {
        for (int x = 0; x < field.Size.x; ++x) {
            const float depth =
                kRadius / DistanceField::kFineness - Length(Vector2(x, y) + 0.5f - Vector2(field.Size) / 2.f);
            // 128 stands for the outline and 128 steps make kSpread, so 192 is half of kSpread
            // inside.
            const float stored = static_cast<float>(field.Texels[y * field.Size.x + x] - 128) / 128 * kSpread;
            ASSERT_NEAR(stored, std::clamp(depth, -kSpread, kSpread), 0.2f) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace hop
