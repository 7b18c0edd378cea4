#pragma once

#include "engine/content/Schema.h"

namespace hop {

/// Round shapes stand on the Y axis. A wedge rises towards +Z, a prism is a roof with its ridge along Z, a star and a
/// heart face along Z, and a plane faces up.
enum class Shape {
    Box,
    Slab,
    Sphere,
    Dome,
    Capsule,
    Cylinder,
    Cone,
    Torus,
    Wedge,
    Prism,
    Star,
    Heart,
    Gem,
    Rock,
    Plane
};

/// A shape with its measures, centred on its origin.
struct Form {
    static void Describe(Schema<Form>& schema);

    hop::Shape Shape = Shape::Box;
    Vector3 Size{1};
    float Radius = 0.08f;  ///< Of the edges of a box, slab or cylinder.
    float Corner = 1;      ///< Radius of a slab's corners, seen from above.
    Vector2 Taper{1};      ///< Width at the bottom and at the top, as parts of the size.
};

}  // namespace hop
