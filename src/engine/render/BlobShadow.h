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

    /// Where it falls in the frame being drawn; empty when no ground is in reach. Only drawing needs it, so it is
    /// found then, and not at every step of the game.
    std::optional<Spot> Current() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _radius = 0.55f;
    float _reach = 30;
    LayerMask _ground = LayerMask::All();
};

}  // namespace hop
