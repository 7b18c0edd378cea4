/*
 * Runs one layer: triggers are noted as they come, Decide picks a transition, Advance moves the
 * clip on and Blend mixes the result into the pose. Enter stores how far each channel of the old
 * pose lies from the new clip's start, and SampleOf lets that difference shrink to nothing. The
 * layer refers to the controller throughout, so the controller must outlive it unchanged.
 */
#include "engine/animation/AnimatorLayer.h"

namespace hop {
namespace {

bool ConditionsHold(const AnimatorController::Transition& transition, std::span<const float> parameters) {
    return std::ranges::all_of(transition.Conditions, [&](const AnimatorController::Condition& condition) {
        const float value = parameters[condition.Parameter];
        return condition.IsAbove ? value > condition.Threshold : value < condition.Threshold;
    });
}

Vector3 ShorterTurns(Vector3 angles) {
    return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
}

}  // namespace

AnimatorLayer::AnimatorLayer(const AnimatorController& controller, const AnimatorController::Layer& layer)
    : Weight(layer.Weight),
      _controller(controller),
      _layer(layer),
      _motion(&layer.States.front().Motions.front()),
      _fading(controller.Channels.size()) {}

void AnimatorLayer::SetTrigger(AnimatorParameter trigger) {
    const auto awaitsIt = [&](const AnimatorController::Transition& transition) {
        return transition.Trigger == trigger;
    };
    if (std::ranges::any_of(_layer.Transitions, awaitsIt)) _overtaken = std::exchange(_trigger, trigger);
}

void AnimatorLayer::Decide(std::span<const float> parameters) {
    if (_overtaken) {
        // The overtaken trigger gets a single try first. The latest is then tried from whatever
        // state that led to, so one call can take two transitions.
        const auto latest = std::exchange(_trigger, std::exchange(_overtaken, std::nullopt));
        FollowTransition(parameters);
        _trigger = latest;
    }
    FollowTransition(parameters);
}

void AnimatorLayer::FollowTransition(std::span<const float> parameters) {
    const AnimatorController::Transition* untriggered = nullptr;
    const AnimatorController::Transition* triggered = nullptr;
    bool isTriggerHeldUp = false;
    for (const size_t way : State().WaysOut) {
        const AnimatorController::Transition& transition = _layer.Transitions[way];
        if (transition.Trigger && transition.Trigger != _trigger) continue;
        if (_played < transition.Exit || !ConditionsHold(transition, parameters)) {
            isTriggerHeldUp |= transition.Trigger.has_value();
        } else if (transition.Trigger) {
            triggered = &transition;
            break;
        } else if (!untriggered) {
            untriggered = &transition;
        }
    }
    // A trigger goes on waiting only while a way out that wants it is held back by its exit time
    // or conditions. One that this state has no use for is dropped.
    if (triggered || !isTriggerHeldUp) _trigger.reset();

    // A loop runs on undisturbed for as long as it is the one that is wanted.
    const AnimatorController::Transition* taken = triggered ? triggered : untriggered;
    if (!taken && !_motion->Clip->IsLooping) return;
    const size_t state = taken ? taken->To : _state;
    const AnimatorController::Motion& motion = Choose(state, parameters);
    if (&motion != _motion || !motion.Clip->IsLooping) Enter(state, motion, taken ? taken->Fade : State().Fade);
}

const AnimatorController::Motion& AnimatorLayer::Choose(size_t state, std::span<const float> parameters) const {
    const AnimatorController::State& chosen = _layer.States[state];
    const int index = chosen.Chooser ? ToInt(std::round(parameters[*chosen.Chooser])) : 0;
    return chosen.Motions[std::clamp(index, 0, static_cast<int>(chosen.Motions.size()) - 1)];
}

void AnimatorLayer::Enter(size_t state, const AnimatorController::Motion& motion, float fade) {
    // Must run before the members below change, as SampleOf still reads the old clip and any fade
    // that is under way. Where the old value is 5 and the new clip starts at 2, the difference is
    // 3. A channel without a new track keeps its whole value, and its share fades instead.
    for (size_t i = 0; i < _fading.size(); ++i) {
        const Sample now = SampleOf(i);
        const AnimationTrack* track = motion.TrackOf(i);
        Vector3 difference = now.Value;
        if (track) difference = now.Share > 0 ? now.Value - track->At(0) : Vector3();
        const bool isRotation = _controller.Channels[i].Changes == Property::Rotate;
        _fading[i] = {isRotation ? ShorterTurns(difference) : difference, now.Share};
    }
    _state = state;
    _motion = &motion;
    _played = _time = 0;
    _nextEvent = 0;
    _fade = _fadeLeft = fade;
}

void AnimatorLayer::Interrupt() {
    if (!_motion->Clip->IsLooping) Enter(0, _layer.States.front().Motions.front(), 0);
    _fadeLeft = 0;
}

Vector3 AnimatorLayer::Advance(float seconds, float speed, std::vector<const AnimationEvent*>& events) {
    // A fade ignores the speed, so that a frozen animator still gets into its pose.
    _fadeLeft = std::max(_fadeLeft - seconds, 0.f);

    const AnimationClip& clip = *_motion->Clip;
    // At most one length per call, so a loop wraps at most once. A clip that plays once travels
    // only for what is left of it: from 0.9, a step of 0.3 covers 0.1.
    const float step = std::min(seconds * speed * State().Speed / clip.Length, 1.f);
    const float travelled = clip.IsLooping ? step : std::min(step, 1 - _time);
    const auto passEvents = [&] {
        // Relies on events sorted by time. At weight 0 they are still passed, only not reported,
        // so they do not come in a burst once the weight rises.
        for (; _nextEvent < clip.Events.size() && clip.Events[_nextEvent].Time <= _time; ++_nextEvent) {
            if (Weight > 0) events.push_back(&clip.Events[_nextEvent]);
        }
    };

    _played += step;
    _time = clip.IsLooping ? _time + step : std::min(_played, 1.f);
    passEvents();
    if (clip.IsLooping && _time >= 1) {
        // From 0.9 a step of 0.3 reaches 1.2: the events up to the end are passed above, those up
        // to 0.2 after the wrap.
        _time -= 1;
        _nextEvent = 0;
        passEvents();
    }
    return clip.Travel * travelled * Weight;
}

AnimatorLayer::Sample AnimatorLayer::SampleOf(size_t channel) const {
    const AnimationTrack* track = _motion->TrackOf(channel);
    // An Active channel takes no part in a fade and switches at once. A fade of 0 also ends here,
    // before the division by it.
    if (_fadeLeft <= 0 || _controller.Channels[channel].Changes == Property::Active) {
        return track ? Sample{track->At(_time), 1} : Sample{};
    }
    const float t = _fadeLeft / _fade;
    // Eases from 1 down to 0. With 0.05 of 0.2 seconds left, t is 0.25 and about 0.16 of the
    // difference remains.
    const float old = t * t * (3 - 2 * t);
    const Fading& fading = _fading[channel];
    if (!track) return {fading.Difference, fading.ShareBefore * old};
    return {track->At(_time) + fading.Difference * old, Lerp(1, fading.ShareBefore, old)};
}

void AnimatorLayer::Blend(std::span<Vector3> pose) const {
    if (Weight <= 0) return;
    for (size_t i = 0; i < pose.size(); ++i) {
        const Sample sample = SampleOf(i);
        if (sample.Share > 0) pose[i] = Lerp(pose[i], sample.Value, sample.Share * Weight);
    }
}

}  // namespace hop
