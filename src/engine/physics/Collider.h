#pragma once

#include <memory>

#include "engine/content/Schema.h"
#include "engine/physics/Solid.h"

namespace hop {

struct Proxy;

/// Gives its object a shape that blocks others, or as a trigger only notices them. It follows the object's position,
/// rotation and scale.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }

    /// These two are in the world, as the object stands now, switched on or not.
    virtual Solid Shape() const = 0;
    hop::Bounds Bounds() const { return Shape().Bounds(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Reshaped(); }

protected:
    void Reshaped();
    /// A solid at the collider's centre, turned like the object.
    Solid Placed(Solid::Kind kind, Vector3 half, float radius = 0) const;
    Vector3 Stretch() const { return glm::abs(Object().Scale()); }

private:
    friend class ColliderIndex;

    Vector3 _center;  ///< In the object's own space.
    bool _isTrigger = false;
    std::unique_ptr<Proxy> _proxy;
};

/// Two solid colliders have met.
struct Collision {
    Collider& Other;
};

}  // namespace hop
