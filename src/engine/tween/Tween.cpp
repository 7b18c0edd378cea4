/*
 * Makes tweens and lets their holders steer them. A factory takes a slot through `Create` and sets
 * what it needs of two plain functions: `Begin` reads the start when the delay is over, and
 * `Apply` turns the eased progress into a new value. Nothing moves until `Tweens::Update` gets to
 * the tween. The setters, `Pause`, `Play` and `Kill` go through `With`, which writes one field of
 * a tween that is still alive. `Append` links tweens into the list that a sequence plays.
 */
#include "engine/tween/Tween.h"

#include "engine/base/PerRun.h"
#include "engine/tween/RunningTween.h"

namespace hop {
namespace {

RunningTween& Create(const Component* owner, float duration, SceneObject* target = nullptr, Vector3 to = {}) {
    RunningTween& tween = PerRun<Tweens>().Create(owner);
    tween.Duration = std::max(duration, 0.f);
    tween.Target = target;
    tween.To = to;
    return tween;
}

// Unlike `Lerp` and `Slerp`, these two follow an ease beyond the ends.

Vector3 VectorAt(const RunningTween& tween, float progress) {
    // The end is returned as given, since the sum could miss it by rounding. A progress of 1.1
    // from 0 to 10 gives 11.
    return progress == 1 ? tween.To : tween.From + (tween.To - tween.From) * progress;
}

Quaternion RotationAt(const RunningTween& tween, float progress) {
    if (progress == 1) return tween.ToRotation;
    Quaternion turn = Inverse(tween.FromRotation) * tween.ToRotation;
    // A quaternion and its negative are the same rotation. A positive `w` picks the shorter way,
    // so 270 degrees become 90 the other way round.
    if (turn.w < 0) turn = -turn;
    const Vector3 axis(turn.x, turn.y, turn.z);
    // Start and end agree, and there is no axis to turn about.
    if (IsZero(axis)) return tween.ToRotation;
    const float angle = 2 * std::atan2(Length(axis), turn.w) * kRadiansToDegrees;
    return tween.FromRotation * AngleAxis(angle * progress, Normalized(axis));
}

// The accessors are template arguments because `Begin` and `Apply` are plain function pointers, so
// their lambdas cannot capture anything.
template <auto Get, auto Set>
RunningTween& ChangeVector(RunningTween& tween) {
    tween.Begin = [](RunningTween& self) { self.From = (*self.Target.*Get)(); };
    tween.Apply = [](RunningTween& self, float progress) { (*self.Target.*Set)(VectorAt(self, progress)); };
    return tween;
}

template <auto Get, auto Set>
RunningTween& ChangeRotation(RunningTween& tween, Quaternion to) {
    tween.ToRotation = to;
    tween.Begin = [](RunningTween& self) { self.FromRotation = (*self.Target.*Get)(); };
    tween.Apply = [](RunningTween& self, float progress) { (*self.Target.*Set)(RotationAt(self, progress)); };
    return tween;
}

}  // namespace

Tween::Tween(RunningTween& tween) : _tween(&tween) {}

Tween Tween::Blend(const Component* owner, Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> set) {
    RunningTween& tween = Create(owner, duration, nullptr, to);
    tween.From = from;
    tween.Set = std::move(set);
    tween.Apply = [](RunningTween& self, float progress) { self.Set(VectorAt(self, progress)); };
    return Tween(tween);
}

Tween Tween::Move(const Component* owner, SceneObject& target, Vector3 to, float duration) {
    return Tween(ChangeVector<&SceneObject::Position, &SceneObject::SetPosition>(Create(owner, duration, &target, to)));
}

Tween Tween::LocalMoveBy(const Component* owner, SceneObject& target, Vector3 offset, float duration) {
    RunningTween& tween = Create(owner, duration, &target, offset);
    tween.Apply = [](RunningTween& self, float progress) {
        // What rounding takes from one step is still owed in the next, so nothing drifts.
        const glm::dvec3 before = self.Target->LocalPosition();
        // `To` is the offset here. At progress 0.5 of an offset of 3, with 1 added so far, this
        // step adds 0.5. At 0, on a rewind, it takes back what was added.
        const Vector3 after = before + (glm::dvec3(self.To * progress) - self.Added);
        self.Target->SetLocalPosition(after);
        self.Added += glm::dvec3(self.Target->LocalPosition()) - before;
    };
    return Tween(tween);
}

Tween Tween::Rotate(const Component* owner, SceneObject& target, Quaternion to, float duration) {
    RunningTween& tween = Create(owner, duration, &target);
    return Tween(ChangeRotation<&SceneObject::Rotation, &SceneObject::SetRotation>(tween, to));
}

Tween Tween::LocalRotate(const Component* owner, SceneObject& target, Quaternion to, float duration) {
    RunningTween& tween = Create(owner, duration, &target);
    return Tween(ChangeRotation<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>(tween, to));
}

Tween Tween::LocalRotateBy(const Component* owner, SceneObject& target, Vector3 angles, float duration) {
    RunningTween& tween = Create(owner, duration, &target, angles);
    tween.Begin = [](RunningTween& self) { self.FromRotation = self.Target->LocalRotation(); };
    tween.Apply = [](RunningTween& self, float progress) {
        // The angles are scaled, not the rotation they make, so 720 degrees are two whole turns,
        // where `RotationAt` would see none.
        self.Target->SetLocalRotation(self.FromRotation * Euler(self.To * progress));
    };
    return Tween(tween);
}

Tween Tween::Scale(const Component* owner, SceneObject& target, Vector3 to, float duration) {
    RunningTween& tween = Create(owner, duration, &target, to);
    return Tween(ChangeVector<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(tween));
}

Tween Tween::DelayedCall(const Component* owner, float delay, Action callback) {
    // The wait is the duration, so `SetDelay` comes on top of it, and three loops of 1 second call
    // back once, after 3.
    return Tween(Create(owner, delay)).OnComplete(std::move(callback));
}

Tween Tween::Sequence(const Component* owner) {
    // The steps give it its length. Left empty, it is over at its first update.
    return Tween(Create(owner, 0));
}

Tween Tween::Append(Tween step) const {
    RunningTween* sequence = Running();
    RunningTween* added = step.Running();
    // The step would otherwise play on its own, without the sequence it was meant for.
    if (!sequence) step.Kill();
    if (!sequence || !added || added->Sequence || added == sequence) return *this;
    // From here on `Tweens::Update` passes over it, and its own update type and real time setting
    // no longer count.
    added->Sequence = sequence;
    added->PreviousStep = std::exchange(sequence->LastStep, added);
    (added->PreviousStep ? added->PreviousStep->NextStep : sequence->FirstStep) = added;
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // Needs no owner, as a step dies with its sequence.
    return Append(DelayedCall(nullptr, seconds, nullptr));
}

Tween Tween::AppendCallback(Action callback) const {
    // A step of no length runs in the same update in which the one before it ends.
    return Append(DelayedCall(nullptr, 0, std::move(callback)));
}

Tween Tween::SetEase(Ease ease) const {
    return With(&RunningTween::Easing, ease);
}

Tween Tween::SetDelay(float seconds) const {
    return With(&RunningTween::Delay, seconds);
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With(&RunningTween::Loops, count).With(&RunningTween::Looping, type);
}

Tween Tween::SetUpdate(UpdateType type) const {
    return With(&RunningTween::Update, type);
}

Tween Tween::SetRealTime(bool isRealTime) const {
    return With(&RunningTween::IsRealTime, isRealTime);
}

Tween Tween::SetAutoKill(bool isAutoKill) const {
    return With(&RunningTween::IsAutoKill, isAutoKill);
}

Tween Tween::OnComplete(Action callback) const {
    return With(&RunningTween::OnComplete, std::move(callback));
}

void Tween::Pause() const {
    With(&RunningTween::IsPaused, true);
}

void Tween::Play() const {
    With(&RunningTween::IsPaused, false);
}

void Tween::Kill() const {
    // Only a flag: the slot is freed by a later `Sweep`. Killing a step ends its sequence too.
    With(&RunningTween::IsKilled, true);
}

bool Tween::IsAlive() const {
    return Running() != nullptr;
}

bool Tween::IsPlaying() const {
    const RunningTween* tween = Running();
    return tween && !tween->IsPaused && !tween->IsComplete;
}

void Tween::UpdateManual(float seconds) {
    // Both times are the same, so `SetRealTime` makes no difference here.
    PerRun<Tweens>().Update(UpdateType::Manual, std::max(seconds, 0.f), std::max(seconds, 0.f));
}

RunningTween* Tween::Running() const {
    RunningTween* tween = _tween;
    // A dead tween keeps its slot until `Sweep`, so the pointer alone is not enough.
    return tween && !tween->IsDead() ? tween : nullptr;
}

template <class T>
Tween Tween::With(T RunningTween::*setting, T value) const {
    if (RunningTween* tween = Running()) tween->*setting = std::move(value);
    return *this;
}

}  // namespace hop
