/*
 * Maps points between an object's own space and the outer one through an origin and two axes that
 * carry rotation and scale together.
 */
#include "engine/canvas/Placement.h"

namespace hop {

Vector2 Placement::ToLocal(Vector2 outerPoint) const {
    const float determinant = AxisX.x * AxisY.y - AxisX.y * AxisY.x;
    // An object scaled to nothing has no inverse, so the point lands far outside and Contains
    // fails for it.
    if (determinant == 0) return Vector2(kBoundless);
    const Vector2 offset = outerPoint - Origin;
    return Vector2(offset.x * AxisY.y - offset.y * AxisY.x, offset.y * AxisX.x - offset.x * AxisX.y) / determinant;
}

Rect Placement::Bounds(const Rect& area) const {
    return Rect::Around(ToOuter(area.Centre()), glm::abs(AxisX * area.Size().x) + glm::abs(AxisY * area.Size().y));
}

bool Placement::Contains(Vector2 outerPoint) const {
    return Clip.Contains(outerPoint) && Area().Contains(ToLocal(outerPoint));
}

void Placement::Scale(Vector2 factor) {
    AxisX *= factor.x;
    AxisY *= factor.y;
}

void Placement::Turn(float angle) {
    const float sine = std::sin(angle * kDegreesToRadians);
    const float cosine = std::cos(angle * kDegreesToRadians);
    const Vector2 turnedX = AxisX * cosine + AxisY * sine;
    // Needs the old AxisX, which is why the turned one waits in turnedX.
    AxisY = AxisY * cosine - AxisX * sine;
    AxisX = turnedX;
}

}  // namespace hop
