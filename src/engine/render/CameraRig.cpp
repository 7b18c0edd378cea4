/*
 * Chooses a virtual camera once per frame, in the cameras' phase, and moves the main camera's
 * object to its aim, either at once or along an eased blend. The pose at the start of a blend and
 * its progress are kept between frames, and once the progress is 1 the camera follows the shot
 * exactly.
 */
#include "engine/render/CameraRig.h"

#include <glm/common.hpp>

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Sight.h"
#include "engine/render/VirtualCamera.h"
#include "engine/world/Engine.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

/// A shot farther away than this is cut to, rather than flown to through the scenery.
constexpr float kLongestBlend = 60;

}  // namespace

CameraRig::CameraRig() {
    Engine::At(Phase::Cameras).Add(this, [this] { Steer(); });
}

VirtualCamera* CameraRig::Showing() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* shot : _shots) {
        // Among equal priorities the shot added last wins: of 10, 20 and 20 it is the third.
        if (!best || shot->Priority >= best->Priority) best = shot;
    }
    return best;
}

void CameraRig::Steer() {
    Camera* camera = Camera::Main();
    if (!camera) return;
    // Cleared first, so that no old shake remains when there is no shot or the shot has no noise.
    camera->_shake = {};
    VirtualCamera* shot = Showing();
    Sight& sight = PerRun<Sight>();
    if (!shot) return sight.Keep(nullptr, 0);

    SceneObject& object = camera->Object();
    const Viewpoint goal = shot->Aim();
    shot->KeepInSight(sight);
    if (shot != _shown) {
        // Starting from where the camera is now, a change in mid-blend goes on without a jump.
        _blendStart = {object.Position(), object.Rotation(), camera->_fieldOfView};
        _blend = 0;
    }
    // The exchange stands first so that a requested cut is used up in this frame, whatever the
    // other conditions say. A BlendTime of 0 also counts as a cut, which keeps it out of the
    // division below.
    const bool cuts = std::exchange(_isCutting, false) || camera != _steered || shot->BlendTime <= 0 ||
                      Distance(_blendStart.Position, goal.Position) > kLongestBlend;
    _blend = cuts ? 1 : Clamp01(_blend + Time::RealDelta() / shot->BlendTime);
    _steered = camera;
    _shown = shot;

    const float eased = glm::smoothstep(0.f, 1.f, _blend);
    object.SetPose(Lerp(_blendStart.Position, goal.Position, eased), Slerp(_blendStart.Rotation, goal.Rotation, eased));
    camera->_fieldOfView = Lerp(_blendStart.FieldOfView, goal.FieldOfView, eased);
    if (const auto* noise = shot->Get<CameraNoise>()) camera->_shake = noise->Shake();
}

}  // namespace hop
