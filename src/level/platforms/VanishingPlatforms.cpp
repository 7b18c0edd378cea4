/*
 * Fades platforms out and back in, and switches their colliders to match. StairTransparent starts
 * a fade and a coroutine on contact, and its _isTransparent flag bars further contacts until the
 * fade back has finished. PlatformHidden has no coroutine: it chains delayed tween calls, and the
 * end of the fade-out schedules the fade-in.
 */
#include "level/platforms/VanishingPlatforms.h"

#include "engine/physics/Collider.h"
#include "level/looks/Fade.h"
#include "toolkit/Switching.h"

namespace hop {
namespace {

constexpr float kStepFadeTime = 0.5f;
constexpr float kStepReturnDelay = 2;

}  // namespace

void StairTransparent::Describe(Schema<StairTransparent>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_mesh1", &StairTransparent::_mesh1).Required();
    schema.Field("_mesh2", &StairTransparent::_mesh2).Required();
    schema.Field("BoxCollison", &StairTransparent::BoxCollison).Required();
}

// Being switched off has ended the wait for its return.
void StairTransparent::OnEnable() {
    if (_isTransparent) Start(ReturnLater());
}

void StairTransparent::OnTriggerEnter(Collider& other) {
    if (_isTransparent || !IsTarget(other)) return;
    _isTransparent = true;
    Fade(0, [this] {
        ShowMeshes(false);
        SetSolid(false);
    });
    // Runs alongside the fade, so the wait counts from the contact: gone at 0.5 s, fading in from
    // 2 s, solid at about 2.5 s.
    Start(ReturnLater());
}

Routine StairTransparent::ReturnLater() {
    co_await Seconds{kStepReturnDelay};
    ShowMeshes(true);
    Fade(1, [this] {
        SetSolid(true);
        _isTransparent = false;
    });
}

void StairTransparent::Fade(float to, Action done) {
    FadeAlpha(this, _mesh1, to, kStepFadeTime);
    // Both fades last equally long, so the callback hangs on one of them and runs only once.
    FadeAlpha(this, _mesh2, to, kStepFadeTime).OnComplete(std::move(done));
}

void StairTransparent::ShowMeshes(bool isShown) {
    SetActive(_mesh1, isShown);
    SetActive(_mesh2, isShown);
}

void StairTransparent::SetSolid(bool isSolid) {
    if (BoxCollison) BoxCollison->SetEnabled(isSolid);
}

void PlatformHidden::Describe(Schema<PlatformHidden>& schema) {
    schema.Extends<TargetZone>();
    schema.Needs<Collider>();
    schema.Field("_fadeDuration", &PlatformHidden::_fadeDuration).Within(0);
    schema.Field("_delay", &PlatformHidden::_delay).Within(0);
}

void PlatformHidden::OnStart() {
    _collider = Get<Collider>();
    _meshRenderer = Get<MeshRenderer>();
}

// The collider changes when a fade ends. With _delay 3 and _fadeDuration 1, a touch at 0 s turns
// it off at 4 s and on again at 8 s.
void PlatformHidden::FadeLater(bool isSolid) {
    Tween::DelayedCall(this, _delay, [this, isSolid] {
        FadeAlpha(this, _meshRenderer, isSolid ? 1 : 0, _fadeDuration).OnComplete([this, isSolid] {
            _collider->SetEnabled(isSolid);
            if (!isSolid) FadeLater(true);
        });
    });
}

}  // namespace hop
