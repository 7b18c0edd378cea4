#pragma once

#include <functional>
#include <utility>

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/world/Component.h"

namespace hop {

/// When a tween advances. Content may give the number, so the order is fixed.
enum class UpdateType { Frame, AfterFrame, PhysicsStep, Manual };

enum class LoopType { Restart, Yoyo };

struct RunningTween;

/// A weak handle to a change that is spread over time. Everything on an empty handle, or on one whose tween has ended,
/// does nothing.
///
///     Tween::Move(this, door, open, 1.5f).SetEase(Ease::OutBack).OnComplete([this] { _opened.Invoke(); });
///     _fade = Tween::Value(this, 1, 0, 0.5f, [this](float alpha) { _image->SetAlpha(alpha); });
///
/// A tween plays by itself from the next update on. It goes on while its owner is disabled, and dies with its owner or
/// its target, so callbacks may capture `this`. One with a target starts from where that is when its delay is over.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// Hands `set` a float, or a vector, at every update.
    template <class Setter>
    static Tween Value(const Component* owner, float from, float to, float duration, Setter set) {
        return Blend(owner, {from, 0, 0}, {to, 0, 0}, duration, [set = std::move(set)](Vector3 v) { set(v.x); });
    }
    template <class Setter>
    static Tween Value(const Component* owner, Vector2 from, Vector2 to, float duration, Setter set) {
        return Blend(owner, {from, 0}, {to, 0}, duration, [set = std::move(set)](Vector3 v) { set(Vector2(v)); });
    }

    static Tween Move(const Component* owner, SceneObject& target, Vector3 to, float duration);
    /// Adds to the local position bit by bit, so that it adds up with whatever else moves the target.
    static Tween LocalMoveBy(const Component* owner, SceneObject& target, Vector3 offset, float duration);
    /// These two go the shortest way.
    static Tween Rotate(const Component* owner, SceneObject& target, Quaternion to, float duration);
    static Tween LocalRotate(const Component* owner, SceneObject& target, Quaternion to, float duration);
    /// Turns by Euler angles about the target's own axes, whole turns included.
    static Tween LocalRotateBy(const Component* owner, SceneObject& target, Vector3 angles, float duration);
    static Tween Scale(const Component* owner, SceneObject& target, Vector3 to, float duration);

    static Tween DelayedCall(const Component* owner, float delay, Action callback);

    /// Plays what is appended to it, one step after the other.
    static Tween Sequence(const Component* owner);
    /// The step keeps its own ease, delay and callback; from here on it is paused and killed through the sequence.
    Tween Append(Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;

    Tween SetEase(Ease ease) const;
    /// Waited once, before the first loop.
    Tween SetDelay(float seconds) const;
    /// A restart first puts the target back where it began. A sequence always restarts.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUpdate(UpdateType type) const;
    /// Ignores the time scale.
    Tween SetRealTime(bool isRealTime = true) const;
    /// When false, the handle stays alive after the last loop.
    Tween SetAutoKill(bool isAutoKill) const;
    /// Runs after the last loop.
    Tween OnComplete(Action callback) const;

    void Pause() const;
    void Play() const;
    /// Ends it where it stands, without its callback.
    void Kill() const;

    bool IsAlive() const;
    /// Alive, and neither paused nor complete.
    bool IsPlaying() const;
    explicit operator bool() const { return IsAlive(); }

    /// Advances the tweens whose update type is `Manual`.
    static void UpdateManual(float seconds);

private:
    explicit Tween(RunningTween& tween);

    static Tween Blend(const Component* owner, Vector3 from, Vector3 to, float duration,
                       std::function<void(Vector3)> set);
    /// Null unless it is alive.
    RunningTween* Running() const;
    template <class T>
    Tween With(T RunningTween::*setting, T value) const;

    Ref<RunningTween> _tween;
};

}  // namespace hop
