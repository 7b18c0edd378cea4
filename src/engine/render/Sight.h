#pragma once

#include <array>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"
#include "engine/world/Layers.h"

namespace hop {

class SceneObject;

/// Keeps the one whom the camera follows in sight. What stands between the eye and that body is drawn see-through
/// while it does, but for ground and walls that the camera keeps clear of itself: those larger than scenery whose
/// colliders are among its obstacles. When the camera could not keep clear of them, they too are see-through.
/// One per run.
class Sight {
public:
    /// Whom the camera keeps in sight: a body standing on the object's origin, this tall. Null for nobody.
    /// `obstacles` are the layers of what the camera keeps clear of; `isHemmedIn` tells that it could not.
    void Keep(SceneObject* subject, float height, LayerMask obstacles = {}, bool isHemmedIn = false);
    /// Null when nobody is kept in sight, or when that one is switched off.
    SceneObject* Subject() const;
    /// Where the top of the subject's body is drawn.
    Vector3 Head() const;

    /// Begins a drawing from this eye.
    void LookFrom(Vector3 eye);
    /// The same for a particle, which passes too quickly to fade: it keeps less of its opacity at once.
    float OpacityOfPassing(Vector4 sphere) const;
    /// Whether something that this sphere bounds may need `OpacityOf`: it lies near a line of sight, or is fading.
    bool Concerns(const void* thing, Vector4 sphere) const;
    /// The share of its opacity that something keeps in this drawing. `sphere` bounds it, and `box` (a cube of side 1
    /// about the origin, placed in the world) holds it. It fades out while it stands in the way, and back in after.
    /// A ring is thin however wide it is, and is scenery at any size.
    float OpacityOf(const void* thing, const SceneObject& object, Vector4 sphere, const Matrix4& box,
                    bool isRing = false);

private:
    struct Fading {
        const void* Thing;
        float Opacity;
        int64_t Drawing;  ///< The last in which it was looked at.
    };

    bool IsNearSight(Vector4 sphere) const;
    bool IsInWay(const SceneObject& object, Vector4 sphere, const Matrix4& box, bool isRing) const;
    /// It belongs to ground or a wall that the camera keeps clear of: the nearest solid collider at or above it is
    /// one of the camera's obstacles, is not one of the posts that the camera looks past, and holds its `box`.
    bool IsKeptClear(const SceneObject& object, const Matrix4& box) const;

    Ref<SceneObject> _subject;
    float _height = 0;
    LayerMask _obstacles;
    bool _isHemmedIn = false;
    bool _isLooking = false;  ///< At somebody, in this drawing.
    Vector3 _eye;
    float _feetHeight = 0;
    std::array<Vector3, 3> _body;  ///< Points from the feet to the head, which the eye must see.
    float _step = 0;               ///< How far an opacity moves in this drawing.
    float _lastLook = 0;
    int64_t _drawing = 0;
    std::vector<Fading> _fadings;
};

}  // namespace hop
