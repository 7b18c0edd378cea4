#pragma once

#include <memory>
#include <string_view>

#include "engine/Core.h"
#include "engine/animation/AnimatorParameter.h"

namespace hop {

struct AnimatorController;

/// Moves the parts below its object by the clips and states of a controller (docs/animation.md). A parameter or layer
/// that the controller does not have is ignored. Switched off and on, it starts again from its first states.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    Animator();
    ~Animator() override;

    /// Acted on at the animator's next update, or else forgotten. Of several in one frame the last that leads anywhere
    /// wins.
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

    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// The state that a layer is in, or is fading to.
    std::string_view State(int layer = 0) const;

    /// With root motion on, a clip's `travel` moves the object.
    bool ApplyRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool isApplied) { _applyRootMotion = isApplied; }
    /// Calls `move(Vector3 worldDelta)` after each update with root motion on, in place of moving the object.
    /// Wrap it in `Guard`.
    void OnRootMotion(std::function<void(Vector3)> move) { _moveRoot = std::move(move); }

private:
    friend class Animators;
    class Playback;

    void OnEnable() override;
    void OnDisable() override;
    Playback* Bound() const;
    void Update();

    Asset<AnimatorController> _controller;
    float _speed = 1;
    bool _applyRootMotion = false;
    bool _isRealTime = false;
    bool _isListed = false;
    std::function<void(Vector3)> _moveRoot;
    mutable std::unique_ptr<Playback> _playback;
};

}  // namespace hop
