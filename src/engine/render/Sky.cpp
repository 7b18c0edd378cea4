/*
 * Puts a sky on the run's list of skies for as long as it is enabled, and after each frame moves
 * its object along with the main camera.
 */
#include "engine/render/Sky.h"

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"

namespace hop {

void Lighting::Describe(Schema<Lighting>& schema) {
    schema.Field("zenith", &Lighting::Zenith);
    schema.Field("horizon", &Lighting::Horizon);
    schema.Field("sun", &Lighting::Sun);
    schema.Field("sunlight", &Lighting::Sunlight);
    schema.Field("skyLight", &Lighting::SkyLight);
    schema.Field("groundLight", &Lighting::GroundLight);
    schema.Field("glare", &Lighting::Glare);
    schema.Field("fog", &Lighting::Fog);
    schema.Check([](const Lighting& light, const Value& value) {
        if (light.Fog.y <= light.Fog.x) value.Fail("the fog must end beyond where it begins");
    });
}

Lighting Lighting::Studio(Quaternion view) {
    // A view with a yaw of 0 gets the sun at heading 215, 35 degrees to one side of straight
    // behind, and fog that leaves everything nearer than 1000 untouched.
    return {.Sun = {38, Yaw(view * kForward) + 215}, .SkyLight = {0.74f, 0.75f, 0.8f}, .Fog = {1000, 2000}};
}

void Sky::Describe(Schema<Sky>& schema) {
    schema.Embeds<&Sky::_light>();
}

void Sky::OnEnable() {
    PerRun<RenderScene>().Skies.push_back(this);
}

void Sky::OnDisable() {
    std::erase(PerRun<RenderScene>().Skies, this);
}

void Sky::OnAfterFrame() {
    const Camera* camera = Camera::Main();
    // The height is the object's own, so a climbing camera does not lift it. Without a main camera
    // it stays where it is.
    if (camera) Object().SetPosition(Flat(camera->Object().Position()) + kUp * Object().Position().y);
}

}  // namespace hop
