/*
 * Derives a view's axes, pixel scale and clip matrix once, on construction, from its viewpoint and
 * picture size.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace hop {

View::View(const Viewpoint& viewpoint, Vector2 size, float far)
    : Viewpoint(viewpoint),
      Size(glm::max(size, 1.f)),
      Far(std::max(far, 1.f)),
      Right(Rotation * kRight),
      Up(Rotation * kUp),
      Forward(Rotation * kForward) {
    // The clamp keeps the tangent finite and above zero. At 90 degrees, a picture 600 pixels high
    // gets 300 pixels per unit.
    const float angle = std::clamp(FieldOfView, 1.f, 170.f) * kDegreesToRadians;
    PixelsPerUnit = Size.y / 2 / std::tan(angle / 2);
    WorldToClip =
        glm::perspectiveLH_NO(angle, Size.x / Size.y, kNear, Far) * glm::lookAtLH(Position, Position + Forward, Up);
}

}  // namespace hop
