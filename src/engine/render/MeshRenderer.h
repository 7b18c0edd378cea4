#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/Shape.h"

namespace hop {

/// Base of the components that draw with a material.
class Renderer : public Component {
public:
    static void Describe(Schema<Renderer>& schema);

    hop::Material& Material() { return _material; }
    const hop::Material& Material() const { return _material; }
    void SetMaterial(const hop::Material& material) { _material = material; }
    /// For code that picks a material by index. There is always one.
    std::span<hop::Material> Materials() { return {&_material, 1}; }

private:
    hop::Material _material;
};

/// Draws a generated shape at its object.
class MeshRenderer : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    const hop::Form& Form() const { return _form; }
    Vector3 Center() const { return _center; }
    bool CastsShadow() const { return _castsShadow && !_hasBlobShadow; }

    /// False for a body under a cover, whose flat top is never seen and so is left out.
    bool HasLid() const { return _hasLid; }

    /// The centre (xyz) and the radius (w) of a sphere around it, in the world.
    Vector4 Bounds() const;

private:
    friend class RenderScene;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    hop::Form _form;
    Vector3 _center;
    bool _castsShadow = true;
    bool _hasLid = true;
    bool _hasBlobShadow = false;
    int _place = -1;  ///< Its index in the render scene.
};

}  // namespace hop
