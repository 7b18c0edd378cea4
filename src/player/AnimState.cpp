/*
 * Passes states, values and speed on to one Animator, found among the children and then kept.
 * Enumerator names go out as parameter names, so renaming one breaks its link to the animator.
 */
#include "player/AnimState.h"

#include "engine/animation/Animator.h"

namespace hop {
namespace {

constexpr int kBazookaLayer = 2;

}  // namespace

Animator* AnimState::FindAnimator() {
    if (!_animator) _animator = Object().GetInChildren<Animator>();
    return _animator;
}

void AnimState::SetState(PlayerAnimState state) {
    // Asking for attack twice running fires it once; idle in between lets it fire again.
    if (state == PlayerAnimState::none || state == _playerState) return;
    _playerState = state;
    if (FindAnimator()) _animator->SetTrigger(EnumName(state));
}

void AnimState::BoolState(PlayerAnimBoolState state, bool isActive) {
    if (FindAnimator()) _animator->SetBool(EnumName(state), isActive);
}

void AnimState::SetFloat(std::string_view name, float value) {
    if (FindAnimator()) _animator->SetFloat(name, value);
}

void AnimState::SetSpeed(float speed) {
    if (FindAnimator()) _animator->SetSpeed(speed);
}

void AnimState::SetBazooka(bool isBazooka) {
    if (FindAnimator()) _animator->SetLayerWeight(kBazookaLayer, isBazooka ? 1 : 0);
}

}  // namespace hop
