#pragma once

#include <variant>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>

#include "engine/physics/Solid.h"

// Only this folder's own sources include this.

namespace hop {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// A solid's form, without its place, as Bullet wants it. It allocates nothing, and borrows a hull's corners.
class BulletShape {
public:
    /// Bullet rounds edges by the margin, which steadies resting contacts.
    BulletShape(const Solid& solid, float margin);
    BulletShape(const BulletShape&) = delete;
    BulletShape& operator=(const BulletShape&) = delete;

    btConvexShape* Get() const { return _shape; }

private:
    std::variant<std::monostate, btCapsuleShape, btBoxShape, btCylinderShape, btConvexPointCloudShape> _storage;
    btConvexShape* _shape = nullptr;
};

}  // namespace hop
