#include "engine/render/BlobShadow.h"

#include "engine/base/PerRun.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderScene.h"

namespace hop {
namespace {

/// The ray starts this far up, since feet may stand a little inside the ground.
constexpr float kHeadStart = 0.4f;
/// Over this height the shadow shrinks and pales to its least.
constexpr float kThinningHeight = 6;

}  // namespace

void BlobShadow::Describe(Schema<BlobShadow>& schema) {
    schema.Field("radius", &BlobShadow::_radius);
    schema.Field("reach", &BlobShadow::_reach);
    schema.Field("ground", &BlobShadow::_ground);
}

void BlobShadow::OnEnable() {
    PerRun<RenderScene>().BlobShadows.push_back(this);
}

void BlobShadow::OnDisable() {
    std::erase(PerRun<RenderScene>().BlobShadows, this);
}

std::optional<BlobShadow::Spot> BlobShadow::Current() const {
    const Vector3 feet = Object().DrawnMatrix()[3];
    const auto hit = Physics::Raycast(feet + kUp * kHeadStart, -kUp, _reach, _ground, Triggers::Ignore);
    if (!hit) return std::nullopt;

    const SceneObject& ground = hit->Collider->Object();
    const float drawnLift = ground.DrawnMatrix()[3].y - ground.Position().y;
    const float thinning = (hit->Distance - kHeadStart) / kThinningHeight;
    return Spot{hit->Point + kUp * drawnLift, hit->Normal, _radius * Object().Scale().x * Lerp(1, 0.7f, thinning),
                Lerp(0.42f, 0.3f, thinning)};
}

}  // namespace hop
