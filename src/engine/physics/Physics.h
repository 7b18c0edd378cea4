#pragma once

#include <limits>
#include <optional>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/world/Layers.h"

namespace hop {

/// Whether a query sees trigger colliders.
enum class Triggers { Include, Ignore };

/// What a ray or a cast sphere met first.
struct RayHit {
    hop::Collider* Collider = nullptr;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0;
};

/// Questions about the live colliders, as their objects stand now. None of them allocates.
namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The direction may have any length. Neither cast sees a collider that it starts inside, nor one whose box is
/// narrower than `leastWidth` both along x and along z (a post or a crate, which a camera may look through).
std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float distance = kUnlimited,
                              LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include,
                              float leastWidth = 0);
std::optional<RayHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float distance = kUnlimited,
                                 LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include,
                                 float leastWidth = 0);

/// Whether anything touches the sphere.
bool CheckSphere(Vector3 center, float radius, LayerMask mask = LayerMask::All(),
                 Triggers triggers = Triggers::Include);

/// Both write what they touch into `room`, nearest to the centre first, and return the part that they filled.
std::span<Collider*> OverlapSphere(Vector3 center, float radius, std::span<Collider*> room,
                                   LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);
std::span<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, std::span<Collider*> room,
                                LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);

}  // namespace Physics
}  // namespace hop
