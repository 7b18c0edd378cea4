#pragma once

#include <memory>
#include <string_view>

#include "engine/Core.h"
#include "engine/animation/AnimatorParameter.h"

namespace hop {

class AnimatorLayer;
struct AnimatorController;

/// Moves the parts below its object by the clips and states of a controller (docs/animation.md). A parameter or layer
/// that the controller does not use is ignored. Switching it off cuts short a clip that plays once.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    Animator();
    ~Animator() override;

    /// Acted on at the next update. The last one wins: it replaces any that is still waiting.
    void SetTrigger(AnimatorParameter trigger);
    void SetBool(AnimatorParameter name, bool value);
    bool GetBool(AnimatorParameter name) const;
    void SetFloat(AnimatorParameter name, float value);
    /// Takes one step of `deltaTime` towards the value, so as to reach it in about `dampTime`.
    void SetFloat(AnimatorParameter name, float value, float dampTime, float deltaTime);
    float GetFloat(AnimatorParameter name) const;

    /// 1 is normal, 0 freezes the clips.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = std::max(speed, 0.f); }

    void SetLayerWeight(int layer, float weight);

    /// The state that a layer is in, or is fading to.
    std::string_view State(int layer = 0) const;

    /// With root motion on, a clip's `travel` moves the object.
    void SetApplyRootMotion(bool isApplied) { _applyRootMotion = isApplied; }
    /// Calls `move(Vector3 worldDelta)` after each update with root motion on, in place of moving the object.
    /// Wrap it in `Guard`.
    void OnRootMotion(std::function<void(Vector3)> move) { _moveRoot = std::move(move); }

private:
    friend class Animators;
    struct Playback;

    void OnEnable() override;
    void OnDisable() override;
    Playback& Playing() const;
    float* Parameter(AnimatorParameter name) const;
    AnimatorLayer* Layer(int index) const;
    void Fire(const std::string& trigger) { SetTrigger(trigger); }
    void Update();
    void MoveRoot(Vector3 travel);

    Asset<AnimatorController> _controller;
    float _speed = 1;
    bool _applyRootMotion = false;
    bool _isRealTime = false;
    bool _isListed = false;
    std::function<void(Vector3)> _moveRoot;
    mutable std::unique_ptr<Playback> _playback;
};

}  // namespace hop
