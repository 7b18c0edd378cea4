#pragma once

#include "engine/math/Math.h"

namespace hop {

/// An upright rectangle.
struct Rect {
    Vector2 Min;
    Vector2 Max;

    static Rect Around(Vector2 centre, Vector2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vector2 Size() const { return Max - Min; }
    Vector2 Centre() const { return At({0.5f, 0.5f}); }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vector2 At(Vector2 fraction) const { return Min + Size() * fraction; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
    Rect Moved(Vector2 offset) const { return {Min + offset, Max + offset}; }
    Rect Within(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
};

/// Where an object of a canvas has ended up, and what it inherits from those above it. Its own space has the
/// origin in the middle of its rectangle; the outer space is the screen's pixels, or the units of a world canvas.
struct Placement {
    static constexpr float kBoundless = 1e6f;

    Vector2 Size;
    Vector2 Origin;
    Vector2 AxisX{1, 0};
    Vector2 AxisY{0, 1};
    Rect Clip{Vector2(-kBoundless), Vector2(kBoundless)};  ///< In the outer space.
    float Alpha = 1;

    Rect Area() const { return Rect::Around({}, Size); }
    Vector2 ToOuter(Vector2 point) const { return Origin + AxisX * point.x + AxisY * point.y; }
    Vector2 ToLocal(Vector2 outerPoint) const;
    /// The upright box round a rectangle of its own space, in the outer space.
    Rect Bounds(const Rect& area) const;
    Rect Bounds() const { return Bounds(Area()); }
    bool Contains(Vector2 outerPoint) const;

    void Scale(Vector2 factor);
    /// Anticlockwise, in degrees.
    void Turn(float angle);
};

}  // namespace hop
