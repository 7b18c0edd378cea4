/*
 * Plays a controller's layers on a model. Animators, one for each run, updates the listed
 * animators in its phase; each update starts from the rest pose, lets the layers decide, advance
 * and blend into it, applies the result and then fires the events that came due. Parameters and
 * layers live in Playback, which Playing makes on demand, so setters work before the first update.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatedParts.h"
#include "engine/animation/AnimatorLayer.h"
#include "engine/world/Engine.h"

namespace hop {

struct Animator::Playback {
    std::vector<AnimatorLayer> Layers;
    std::vector<float> Parameters;
    std::optional<AnimatedParts> Parts;  ///< Found at the first update, once whoever made the model has placed it.
    std::vector<const AnimationEvent*> DueEvents;
};

/// Updates the live animators, in the order in which they were enabled.
class Animators {
public:
    Animators() {
        Engine::At(Phase::Animators).Add(nullptr, [this] { Update(); });
    }

    void Add(Animator& animator) {
        // The flag keeps an animator from being listed twice when it is disabled and enabled again
        // before Update has removed it.
        if (!std::exchange(animator._isListed, true)) _animators.emplace_back(&animator);
    }

private:
    void Update() {
        // By index, since an event may enable more.
        for (size_t i = 0; i < _animators.size(); ++i) {  // NOLINT(modernize-loop-convert)
            Animator* animator = _animators[i];
            if (animator && animator->IsLive()) animator->Update();
        }
        // Removal waits until the loop is over, so indices hold while events run. The flag is
        // cleared with it, and a later OnEnable lists the animator anew.
        std::erase_if(_animators, [](Animator* animator) {
            if (animator) animator->_isListed = animator->IsLive();
            return !animator || !animator->_isListed;
        });
    }

    std::vector<Ref<Animator>> _animators;
};

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("controller", &Animator::_controller).Required();
    schema.Field("speed", &Animator::_speed);
    schema.Field("applyRootMotion", &Animator::_applyRootMotion);
    schema.Field("realTime", &Animator::_isRealTime);
    schema.Operation("SetTrigger", &Animator::Fire);
    schema.Operation("SetSpeed", &Animator::SetSpeed);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetTrigger(AnimatorParameter trigger) {
    // A trigger goes straight to the layers and is not kept among the parameters.
    for (AnimatorLayer& layer : Playing().Layers) layer.SetTrigger(trigger);
}

void Animator::SetBool(AnimatorParameter name, bool value) {
    SetFloat(name, value ? 1 : 0);
}

bool Animator::GetBool(AnimatorParameter name) const {
    return GetFloat(name) != 0;
}

void Animator::SetFloat(AnimatorParameter name, float value) {
    // A name the controller doesn't have is ignored, and GetFloat gives 0 for it.
    if (float* parameter = Parameter(name)) *parameter = value;
}

void Animator::SetFloat(AnimatorParameter name, float value, float dampTime, float deltaTime) {
    // Closes the same share of the gap for the same time, however it is cut into frames. From 0
    // towards 1 with both times at 0.1, exp(-1) leaves about 0.37 of the gap, so the result is
    // about 0.63.
    SetFloat(name, dampTime > 0 ? Lerp(value, GetFloat(name), std::exp(-deltaTime / dampTime)) : value);
}

float Animator::GetFloat(AnimatorParameter name) const {
    const float* parameter = Parameter(name);
    return parameter ? *parameter : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (Layer(layer)) Layer(layer)->Weight = Clamp01(weight);
}

std::string_view Animator::State(int layer) const {
    return Layer(layer) ? Layer(layer)->State().Name : std::string_view();
}

void Animator::OnEnable() {
    // Without a controller it is never listed, which lets Update use _controller unchecked.
    if (_controller) PerRun<Animators>().Add(*this);
}

void Animator::OnDisable() {
    for (AnimatorLayer& layer : Playing().Layers) layer.Interrupt();
}

/// Made on first use, since others may call before this component's own first step.
Animator::Playback& Animator::Playing() const {
    if (_playback) return *_playback;
    _playback = std::make_unique<Playback>();
    if (_controller) {
        for (const auto& layer : _controller->Layers) _playback->Layers.emplace_back(*_controller, layer);
        // Parameters start at 0, which GetBool reads as false.
        _playback->Parameters.resize(_controller->Parameters.size());
    }
    return *_playback;
}

float* Animator::Parameter(AnimatorParameter name) const {
    std::vector<float>& values = Playing().Parameters;
    for (size_t i = 0; i < values.size(); ++i) {
        // Values and the controller's names share an index. Without a controller there are no
        // values, so the loop doesn't touch it.
        if (_controller->Parameters[i] == name) return &values[i];
    }
    return nullptr;
}

AnimatorLayer* Animator::Layer(int index) const {
    std::vector<AnimatorLayer>& layers = Playing().Layers;
    return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr;
}

void Animator::Update() {
    Playback& playback = Playing();
    if (!playback.Parts) playback.Parts.emplace(*_controller, Object());
    playback.DueEvents.clear();

    const float seconds = _isRealTime ? Time::RealDelta() : Time::Delta();
    const std::span<Vector3> pose = playback.Parts->RestPose();
    Vector3 travel;
    for (AnimatorLayer& layer : playback.Layers) {
        layer.Decide(playback.Parameters);
        // A negative speed counts as 0; clips don't run backwards.
        travel += layer.Advance(seconds, std::max(_speed, 0.f), playback.DueEvents);
        // Layers share one pose, so each blends over what those before it left there.
        layer.Blend(pose);
    }
    playback.Parts->Apply();
    // Travel is along the object's own axes, so it is scaled first and then turned into the world.
    if (_applyRootMotion) MoveRoot(Object().Rotation() * (travel * Object().Scale()));

    for (const AnimationEvent* event : playback.DueEvents) {
        // Events come last, when the pose is written. One of them may disable this animator, and
        // the rest are then dropped.
        if (IsLive()) event->Fire(Object());
    }
}

void Animator::MoveRoot(Vector3 travel) {
    // A set _moveRoot takes over the movement completely; the position is not changed here as
    // well.
    if (_moveRoot) {
        _moveRoot(travel);
    } else {
        Object().SetPosition(Object().Position() + travel);
    }
}

}  // namespace hop
