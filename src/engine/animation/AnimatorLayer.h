#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace hop {

/// One layer of one animator at work: the state it is in, and the pose that gives.
class AnimatorLayer {
public:
    AnimatorLayer(const AnimatorController& controller, const AnimatorController::Layer& layer);

    /// Replaces the trigger that is waiting, if the layer knows this one.
    void SetTrigger(AnimatorParameter trigger);
    /// Takes at most one transition.
    void Decide(std::span<const float> parameters);
    /// Adds the events that it passes to `events`, and returns the root motion.
    Vector3 Advance(float seconds, float speed, std::vector<const AnimationEvent*>& events);
    /// Lays its pose over that of the layers below, channel by channel.
    void Blend(std::span<Vector3> pose) const;
    /// Ends a fade, and gives up a clip that plays once for the first state.
    void Interrupt();

    const AnimatorController::State& State() const { return _layer.States[_state]; }

    float Weight;

private:
    /// A fade plays the new clip from its first moment, and lets the difference from the old pose die away.
    struct Fading {
        Vector3 Difference;
        float ShareBefore = 0;
    };

    /// A channel's value, and how much say the layer has in it.
    struct Sample {
        Vector3 Value;
        float Share = 0;
    };

    void FollowTransition(std::span<const float> parameters);
    const AnimatorController::Motion& Choose(size_t state, std::span<const float> parameters) const;
    void Enter(size_t state, const AnimatorController::Motion& motion, float fade);
    Sample SampleOf(size_t channel) const;

    const AnimatorController& _controller;
    const AnimatorController::Layer& _layer;
    const AnimatorController::Motion* _motion;
    size_t _state = 0;
    std::optional<AnimatorParameter> _trigger;
    std::optional<AnimatorParameter> _overtaken;  ///< The trigger before it, which gets one last turn.
    float _played = 0;                            ///< In lengths of the clip, since the state was entered.
    float _time = 0;                              ///< The place in the clip, 0..1.
    size_t _nextEvent = 0;
    float _fade = 0;
    float _fadeLeft = 0;
    std::vector<Fading> _fading;
};

}  // namespace hop
