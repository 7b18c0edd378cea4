/*
 * Moves tweens on through time and frees the dead ones. `Update` hands the seconds of its phase to
 * each tween that is due and not a step; `Advance` spends them on the delay, then on the change or
 * the steps, and leaves the rest in `time`, so that steps and loops follow each other without
 * losing any. The outermost tween goes down as `root` and is asked again after callbacks have had
 * a chance to pause or kill it. A dead tween keeps its slot until `Sweep` runs in the late phase.
 */
#include "engine/tween/RunningTween.h"

#include "engine/base/PerRun.h"
#include "engine/world/Engine.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

/// Frame times are rounded, so sixty sixtieths may fall just short of a second.
constexpr double kTimeTolerance = 1e-5;
/// A loop that takes less runs once per update.
constexpr double kShortestLoop = 1e-3;
/// Rounding moves a target by less than this.
constexpr float kShortestJump = 0.01f;

/// Moves time over to `spent` until that reaches `length`. True when it has.
bool Spend(double& time, double& spent, double length) {
    // With length 1, 0.9 spent and 0.25 to spend, 0.1 goes in and 0.15 is left for what follows.
    const double share = std::clamp(length - spent, 0.0, time);
    time -= share;
    spent += share;
    return spent >= length - kTimeTolerance;
}

bool IsGone(const SceneObject& object) {
    return !object.IsActive() && object.IsDestroyed();
}

}  // namespace

bool RunningTween::IsDead() const {
    if (IsKilled || Owner.IsExpired() || Target.IsExpired()) return true;
    // A step also dies with its sequence; the other way round is seen to by `AdvanceSteps` and
    // `Sweep`.
    return (Owner && IsGone(Owner->Object())) || (Target && IsGone(*Target)) || (Sequence && Sequence->IsDead());
}

bool RunningTween::Advance(double& time, const RunningTween& root) {
    if (!Spend(time, Waited, Delay)) return false;
    // Once only, so later loops start from what was read the first time.
    if (!std::exchange(HasBegun, true) && Begin) Begin(*this);

    while (true) {
        if (!(FirstStep ? AdvanceSteps(time, root) : AdvanceChange(time)) || root.IsHalted()) return false;
        if (Loops >= 0 && LoopsDone + 1 >= Loops) break;
        // Read before the next loop clears it. An endless tween of no length would otherwise spin
        // here, as it uses up no time.
        const bool isInstant = Elapsed < kShortestLoop;
        StartNextLoop();
        if (isInstant || time <= 0 || root.IsHalted()) return false;
    }
    IsComplete = true;
    // A step stays, since its sequence may loop and play it again.
    IsKilled = IsAutoKill && !Sequence;
    if (OnComplete) OnComplete();
    return true;
}

bool RunningTween::AdvanceSteps(double& time, const RunningTween& root) {
    for (RunningTween* step = FirstStep; step; step = step->NextStep) {
        if (step->IsComplete) continue;
        const double timeBefore = time;
        const bool isOver = !step->IsDead() && step->Advance(time, root);
        Elapsed += timeBefore - time;
        // A dead step is not passed over: it takes the sequence with it.
        IsKilled |= step->IsDead();
        if (!isOver || IsKilled || root.IsHalted()) return false;
    }
    return true;
}

bool RunningTween::AdvanceChange(double& time) {
    const bool isOver = Spend(time, Elapsed, Duration);
    // A change of no length is over at once, so nothing is divided by 0.
    const float t = isOver ? 1 : static_cast<float>(Elapsed / Duration);
    const bool isOnWayBack = Looping == LoopType::Yoyo && LoopsDone % 2 == 1;
    if (Apply) Apply(*this, Eased(Easing, isOnWayBack ? 1 - t : t));
    return isOver;
}

void RunningTween::StartNextLoop() {
    ++LoopsDone;
    Elapsed = 0;
    if (!FirstStep && Looping == LoopType::Yoyo) return;

    SceneObject* moved = FirstStep ? FirstStep->Target : Target;
    const Vector3 before = moved ? moved->LocalPosition() : Vector3();
    Rewind();
    if (moved && Distance(before, moved->LocalPosition()) > kShortestJump) moved->SkipInterpolation();
}

void RunningTween::Rewind() {
    if (Apply && !IsDead()) Apply(*this, 0);
    // Going from the last step to the first leaves a target that several of them move where the
    // first one found it.
    for (RunningTween* step = LastStep; step; step = step->PreviousStep) {
        if (step->HasBegun) step->Rewind();
        step->Waited = step->Elapsed = 0;
        step->LoopsDone = 0;
        step->IsComplete = false;
    }
}

Tweens::Tweens() {
    const auto updateAt = [this](Phase phase, UpdateType type) {
        Engine::At(phase).Add(nullptr, [this, type] {
            const float realStep = Ratio(Time::Delta(), Time::Scale());
            Update(type, Time::Delta(), Time::IsInPhysicsStep() ? realStep : Time::RealDelta());
        });
    };
    updateAt(Phase::PhysicsTweens, UpdateType::PhysicsStep);
    updateAt(Phase::Tweens, UpdateType::Frame);
    updateAt(Phase::LateTweens, UpdateType::AfterFrame);
    Engine::At(Phase::LateTweens).Add(nullptr, [this] { Sweep(); });
}

RunningTween& Tweens::Create(const Component* owner) {
    // A deque does not move its elements as it grows, so handles and the links between steps stay
    // good.
    if (_free.empty()) _free.push_back(&_slots.emplace_back());
    _used.push_back(_free.back());
    _free.pop_back();
    RunningTween& tween = _used.back()->emplace();
    tween.Owner = owner;
    return tween;
}

void Tweens::Update(UpdateType type, float seconds, float realSeconds) {
    // An update called from a callback does nothing.
    if (std::exchange(_isUpdating, true)) return;
    // What a callback makes waits for the next update.
    for (size_t i = 0, count = _used.size(); i < count; ++i) {
        RunningTween& tween = **_used[i];
        if (tween.Sequence || tween.Update != type || tween.IsPaused || tween.IsComplete || tween.IsDead()) continue;
        double time = tween.IsRealTime ? realSeconds : seconds;
        tween.Advance(time, tween);
    }
    _isUpdating = false;
}

void Tweens::Sweep() {
    // A sequence and its steps point at each other, so they are judged first and freed together.
    for (Slot* slot : _used) {
        RunningTween& tween = **slot;
        if (!tween.IsDead()) continue;
        for (RunningTween* outer = &tween; outer; outer = outer->Sequence) outer->IsKilled = true;
    }
    for (Slot* slot : _used) {
        // Now death goes inward, to the steps of a dead sequence that could still run.
        if ((*slot)->Sequence) (*slot)->IsKilled = (*slot)->IsDead();
    }
    std::erase_if(_used, [this](Slot* slot) {
        // Only the flag is read here, since `IsDead` would follow links into slots already
        // emptied.
        if (!(*slot)->IsKilled) return false;
        slot->reset();
        _free.push_back(slot);
        return true;
    });
}

}  // namespace hop
