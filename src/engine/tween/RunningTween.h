#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/tween/Tween.h"

namespace hop {

/// What a `Tween` handle points at: a single change, a wait, or a sequence of other tweens.
struct RunningTween : Referable {
    /// Spends `time` on it and leaves what is over. True once its last loop is done.
    bool Advance(double& time, const RunningTween& root);
    bool IsDead() const;

    // What it does. `Begin` reads the target before the first `Apply`, which is given the eased progress.
    void (*Begin)(RunningTween&) = nullptr;
    void (*Apply)(RunningTween&, float progress) = nullptr;
    Ref<const Component> Owner;
    Ref<SceneObject> Target;
    Vector3 From;
    Vector3 To;
    Quaternion FromRotation;
    Quaternion ToRotation;
    glm::dvec3 Added;  ///< What a relative move has really added so far, rounding included.
    std::function<void(Vector3)> Set;
    Action OnComplete;

    // How it is paced.
    float Duration = 0;
    float Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Ease Easing = Ease::Unset;
    UpdateType Update = UpdateType::Frame;
    bool IsRealTime = false;
    bool IsAutoKill = true;

    // Where it stands.
    double Waited = 0;
    double Elapsed = 0;  ///< In this loop.
    int64_t LoopsDone = 0;
    bool HasBegun = false;
    bool IsPaused = false;
    bool IsComplete = false;
    bool IsKilled = false;

    // Its place in a sequence, and its own steps if it is one.
    RunningTween* Sequence = nullptr;
    RunningTween* PreviousStep = nullptr;
    RunningTween* NextStep = nullptr;
    RunningTween* FirstStep = nullptr;
    RunningTween* LastStep = nullptr;

private:
    bool AdvanceSteps(double& time, const RunningTween& root);
    bool AdvanceChange(double& time);
    void StartNextLoop();
    void Rewind();
    bool IsHalted() const { return IsPaused || IsDead(); }
};

/// The tweens of a run, in the order in which they were made. Their memory is used again and again.
class Tweens {
public:
    Tweens();

    RunningTween& Create(const Component* owner);
    void Update(UpdateType type, float seconds, float realSeconds);

private:
    using Slot = std::optional<RunningTween>;

    void Sweep();

    std::deque<Slot> _slots;
    std::vector<Slot*> _used;
    std::vector<Slot*> _free;
    bool _isUpdating = false;
};

}  // namespace hop
