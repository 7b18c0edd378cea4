#pragma once

#include "engine/math/Math.h"

namespace hop {

inline constexpr float kUsualFieldOfView = 60;

/// A place and a direction to look in, with a lens.
struct Viewpoint {
    Vector3 Position;
    Quaternion Rotation;
    float FieldOfView = kUsualFieldOfView;  ///< From the bottom to the top, in degrees.
};

/// A viewpoint seen on a picture of some size.
struct View : Viewpoint {
    static constexpr float kNear = 0.2f;

    View(const Viewpoint& viewpoint, Vector2 size, float far);

    Vector2 Size;  ///< In pixels.
    float Far;
    Vector3 Right;
    Vector3 Up;
    Vector3 Forward;
    float PixelsPerUnit;  ///< At a depth of 1.
    Matrix4 WorldToClip;
};

}  // namespace hop
