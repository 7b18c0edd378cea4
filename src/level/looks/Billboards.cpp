/*
 * Turns objects by the camera or towards the player every frame, bobs an arrow, and gives the
 * aiming ray of the cross-hair. The main camera is looked up anew at each use, whereas the player
 * is fetched once, at the start.
 */
#include "level/looks/Billboards.h"

#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tween.h"
#include "level/CurrentPlayer.h"

namespace hop {
namespace {

constexpr float kBobHeight = 2;
constexpr float kBobTime = 1;

}  // namespace

void FollowCamera::OnFrame() {
    // The turn depends on the camera's direction alone, not on where the object stands, so several
    // of these face the same way.
    if (const Camera* camera = Camera::Main()) Object().SetRotation(LookRotation(-camera->Object().Forward()));
}

void FollowTarget::OnStart() {
    _player = CurrentPlayerObject();
}

void FollowTarget::OnFrame() {
    if (_player) Object().LookAt(_player->Position());
}

void UILooAt::OnAfterFrame() {
    if (const Camera* camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

void UIArrowHere::OnStart() {
    // One leg lifts it by 2 units in 1 second and the yoyo brings it back, so a full bob takes 2
    // seconds.
    Tween::LocalMoveBy(this, Object(), kUp * kBobHeight, kBobTime).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void UIAim::Describe(Schema<UIAim>& schema) {
    schema.Field("_pointShoot", &UIAim::_pointShoot).Required();
}

void UIAim::OnCreate() {
    if (!_instance) _instance = this;
}

ScreenRay UIAim::GetRay() const {
    const Camera* camera = Camera::Main();
    // Without a camera or a rectangle the caller gets a default ray.
    return camera && _pointShoot ? camera->ScreenPointToRay(_pointShoot->ScreenRect().Centre()) : ScreenRay();
}

}  // namespace hop
