#pragma once

#include <memory>

#include "engine/content/Baker.h"
#include "engine/content/Schema.h"
#include "engine/physics/Solid.h"

namespace hop {

class NavMesh;

/// What a navigation mesh is baked from: shapes, and the components that they are the shapes of.
struct NavSolids {
    std::vector<Solid> Shapes;
    std::vector<const Component*> Owners;
};

/// The walker that a navigation mesh is made for.
struct NavWalker {
    static void Describe(Schema<NavWalker>& schema);

    float Radius = 0.3f;
    float Height = 1.6f;
    float StepHeight = 0.35f;
    float SlopeLimit = 46;  ///< Degrees.
};

/// Gives its scene a navigation mesh, baked at load from the still, solid colliders on some layers, switched on or
/// not, and from the scene's links. A scene has one.
class NavSurface : public Component, public Baker {
public:
    static void Describe(Schema<NavSurface>& schema);
    /// Null in a scene that has none.
    static const NavSurface* Current();

    NavSurface();
    ~NavSurface() override;

    NavMesh& Mesh() const { return *_mesh; }
    void Bake(std::span<SceneObject* const> roots) override;

private:
    void OnCreate() override;

    LayerMask _layers = LayerMask::All();
    NavWalker _walker;
    std::unique_ptr<NavMesh> _mesh;
};

/// Keeps the colliders on its object and below it out of the mesh, as for a moving platform or a door.
class NavIgnore : public Component {};

/// One end of a link. Where a link joins two objects, each end names the object that it lands on, as in
/// `{on: ~Deck, at: [0, 1, 21]}`, and the bake refuses an end that does not land there. `{on: ~Step}` alone is where
/// that object stands.
struct NavLinkEnd {
    Vector3 Point;  ///< In the link's own space.
    Ref<SceneObject> On;
    SourceLine Where;
};

void ReadValue(const Value& value, NavLinkEnd& out);

/// A way between two places of the mesh that cannot be walked: a jump, a drop, a ladder.
class NavLink : public Component {
public:
    static void Describe(Schema<NavLink>& schema);

    /// Both are in the world.
    Vector3 From() const { return Object().ToWorld(_start.Point); }
    Vector3 To() const { return Object().ToWorld(_end.Point); }
    const NavLinkEnd& Start() const { return _start; }
    const NavLinkEnd& End() const { return _end; }
    /// Tells an agent's owner what kind of link it is.
    int Area() const { return _area; }
    bool IsTwoWay() const { return _isTwoWay; }
    SourceLine Where() const { return _where; }

private:
    NavLinkEnd _start;
    NavLinkEnd _end;
    int _area = 0;
    bool _isTwoWay = false;
    SourceLine _where;
};

}  // namespace hop
