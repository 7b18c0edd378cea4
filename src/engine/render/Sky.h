#pragma once

#include "engine/content/Schema.h"

namespace hop {

/// The light of a place.
struct Lighting {
    static void Describe(Schema<Lighting>& schema);

    /// What pictures are drawn in: light from over the shoulder of whoever looks this way.
    static Lighting Studio(Quaternion view);

    Vector3 TowardsSun() const { return Euler(-Sun.x, Sun.y, 0) * kForward; }

    Color Zenith{0.25f, 0.58f, 0.96f};
    Color Horizon{0.78f, 0.92f, 1};  ///< Also the colour of the fog.
    Vector2 Sun{50, 215};            ///< Its height and its heading, in degrees.
    Color Sunlight{0.36f, 0.32f, 0.24f};
    Color SkyLight{0.72f, 0.75f, 0.84f};     ///< On what faces up.
    Color GroundLight{0.68f, 0.64f, 0.68f};  ///< On what faces down.
    Color Glare{0.5f, 0.45f, 0.3f};          ///< Added to the sky around the sun.
    Vector2 Fog{40, 240};                    ///< The depths at which it begins and hides all.
};

/// The sky and the light of the scene; the latest enabled counts. Its object keeps above the main camera, so whatever
/// stands below it stays on the horizon.
class Sky : public Component {
public:
    static void Describe(Schema<Sky>& schema);

    const Lighting& Light() const { return _light; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    Lighting _light;
};

}  // namespace hop
