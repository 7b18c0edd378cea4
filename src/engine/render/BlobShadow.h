#pragma once

#include <optional>

#include "engine/content/Schema.h"

namespace hop {

/// A round shadow on the ground straight under its object. The meshes at and below the object cast no other.
class BlobShadow : public Component {
public:
    struct Spot {
        Vector3 Position;
        Vector3 Normal;
        float Radius = 0;
        float Opacity = 0;
    };

    static void Describe(Schema<BlobShadow>& schema);

    /// Empty when no ground is in reach.
    const std::optional<Spot>& Current() const { return _spot; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    float _radius = 0.55f;
    float _reach = 30;
    LayerMask _ground = LayerMask::All();
    std::optional<Spot> _spot;
};

}  // namespace hop
