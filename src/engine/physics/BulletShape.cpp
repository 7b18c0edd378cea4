/*
 * Builds the Bullet form of a solid inside the object itself, by the solid's kind. A hull's
 * corners are borrowed, so the hull must outlive the shape.
 */
#include "engine/physics/BulletShape.h"

#include "engine/physics/Hull.h"

namespace hop {
namespace {

constexpr float kSmallestHalf = 0.005f;

btVector3* CornersOf(const Hull& hull) {
    static_assert(sizeof(btVector3) == sizeof(Vector4));
    return reinterpret_cast<btVector3*>(const_cast<Vector4*>(hull.Corners().data()));
}

}  // namespace

BulletShape::BulletShape(const Solid& solid, float margin) {
    const btVector3 half = ToBullet(glm::max(solid.Half, kSmallestHalf));
    switch (solid.Is) {
        case Solid::Kind::Round:
            _shape = &_storage.emplace<btCapsuleShape>(std::max(solid.Radius, kSmallestHalf), solid.Half.y * 2);
            // A capsule's margin is its radius, so it leaves before the margin is set.
            return;
        case Solid::Kind::Box: _shape = &_storage.emplace<btBoxShape>(half); break;
        case Solid::Kind::Cylinder: _shape = &_storage.emplace<btCylinderShape>(half); break;
        case Solid::Kind::Hull:
            _shape = &_storage.emplace<btConvexPointCloudShape>(
                CornersOf(*solid.Hull), static_cast<int>(solid.Hull->Corners().size()), btVector3(1, 1, 1));
            break;
    }
    // This can lower Bullet's own margin but not raise it: 0.1 asked against 0.04 gives 0.04.
    _shape->setMargin(std::min(margin, _shape->getMargin()));
}

}  // namespace hop
