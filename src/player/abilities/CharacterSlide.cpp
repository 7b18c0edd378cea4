/*
 * Drives the character down slopes and lets it coast once the slope ends. SlideStart arms the
 * slide, HandleSlide moves it frame by frame, and ForceStop disarms it. CheckGroundSlide both
 * tests the ground and refreshes the slide velocity, which Coast then wears down until the player
 * goes back to the ground state.
 */
#include "player/abilities/CharacterSlide.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "player/AnimState.h"
#include "player/PlayerController.h"
#include "toolkit/Common.h"

namespace hop {
namespace {

constexpr float kLeastCoastingSpeed = 5;
constexpr float kDustLingers = 0.5f;

}  // namespace

void CharacterSlide::Describe(Schema<CharacterSlide>& schema) {
    schema.Extends<CharacterAbilities>();
    schema.Field("_speedSlide", &CharacterSlide::_speedSlide);
    schema.Field("_timeDeceleration", &CharacterSlide::_timeDeceleration).Within(0);
    schema.Field("_distanceCheck", &CharacterSlide::_distanceCheck);
    schema.Field("_pointGround", &CharacterSlide::_pointGround).Required();
    schema.Field("_slopeMask", &CharacterSlide::_slopeMask).Required();
    schema.Field("_groundMask", &CharacterSlide::_groundMask).Required();
    schema.Field("_effectSmoke", &CharacterSlide::_effectSmoke);
}

bool CharacterSlide::CheckGroundSlide() {
    // The ray sees only _groundMask, so a slope's layer must be in both masks. Other ground lying
    // over a slope hides it.
    const auto hit = Physics::Raycast(_pointGround->Position(), -kUp, _distanceCheck, _groundMask);
    if (!hit || !_slopeMask.Contains(hit->Collider->Object().Layer())) return false;
    ApplySlideForce(hit->Normal);
    return true;
}

void CharacterSlide::ApplySlideForce(Vector3 groundNormal) {
    // Normalizing removes the effect of steepness: on a 30 degree slope the projection has length
    // 0.5, yet the slide still runs at _speedSlide.
    _slideDirection = Normalized(ProjectOnPlane(-kUp, groundNormal)) * _speedSlide;
}

void CharacterSlide::SlideStart() {
    _isSlide = true;
    if (_player->Anim()) _player->Anim()->SetState(PlayerAnimState::slide);
    ShowDust(true);
}

void CharacterSlide::HandleSlide() {
    if (!_isSlide) return;
    SceneObject& model = *_player->ModelParent();
    // The height is dropped so that the model turns downhill but stays upright.
    model.SetRotation(LookRotation(Flat(_slideDirection)));
    // Only the sideways input counts; pushing forward or back does not change the slide.
    const Vector3 steering = model.Right() * _player->MoveInput.x * _player->Boosted(_player->MoveSpeed());

    if (CheckGroundSlide()) {
        _player->Move((_slideDirection + steering) * Time::Delta());
        // Refilled on every frame on the slope, so coasting starts with the full time.
        _timeDelay = _timeDeceleration;
    } else {
        Coast(steering);
    }
}

void CharacterSlide::Coast(Vector3 steering) {
    if (_effectSmoke && _effectSmoke->IsPlaying()) _effectSmoke->Stop();
    _timeDelay -= Time::Delta();
    // The velocity fades by about its own size per second: from 20 it takes roughly 1.4 seconds to
    // reach the limit of 5.
    _slideDirection = Lerp(_slideDirection, Vector3(), Time::Delta());
    if (Length(_slideDirection) < kLeastCoastingSpeed) {
        _slideDirection = {};
        _player->ChangeState(_player->_onGroundState());
    } else {
        _player->Move((_slideDirection + steering) * Time::Delta());
    }

    if (AnimState* anim = _player->Anim()) {
        anim->BoolState(PlayerAnimBoolState::IsGround, false);
        anim->SetState(PlayerAnimState::fall);
    }
    // Until this time has run out, touching the ground does not end the slide; only the loss of
    // speed does.
    if (_timeDelay > 0) return;
    _player->GroundedCheck();
    if (_player->IsGrounded()) _player->ChangeState(_player->_onGroundState());
}

void CharacterSlide::ForceStop() {
    _isSlide = false;
    // The flag falls at once, but the dust object stays active for another half second.
    Start(Common::OnDelayFunc([this] { ShowDust(false); }, kDustLingers));
}

void CharacterSlide::ShowDust(bool isShow) {
    if (_effectSmoke) _effectSmoke->Object().SetActive(isShow);
}

}  // namespace hop
