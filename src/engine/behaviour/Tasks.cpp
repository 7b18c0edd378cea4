/*
 * Gives the stock nodes of a behaviour tree their work for one tick. The composites keep their
 * place in `_current`, which `OnBegin` sets back to 0, so that a later tick resumes at the branch
 * still running. The leaves finish in one tick, except `Wait`.
 */
#include "engine/behaviour/Tasks.h"

#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "engine/world/Time.h"

namespace hop {

TaskStatus Sequence::OnUpdate() {
    return RunBranchesWhile(TaskStatus::Success, _current);
}

TaskStatus Selector::OnUpdate() {
    for (size_t earlier = 0; earlier < _current; ++earlier) {
        // Moving `_current` back to `earlier` also ends the loop, so the earliest branch that
        // interrupts wins.
        if (Branches()[earlier]->Interrupts()) Branches()[std::exchange(_current, earlier)]->Abort();
    }
    return RunBranchesWhile(TaskStatus::Failure, _current);
}

void When::Describe(Schema<When>& schema) {
    schema.Extends<Task>();
    schema.Field("is", &When::_is);
    schema.Field("isNot", &When::_isNot);
    schema.Field("near", &When::_near);
    schema.Field("distance", &When::_distance);
    schema.Field("finishes", &When::_finishes);
}

bool When::Interrupts() const {
    // An empty name sets no condition, so a `When` without names always holds.
    if (!_is.empty() && !Tree().Variable(_is).IsSet()) return false;
    if (!_isNot.empty() && Tree().Variable(_isNot).IsSet()) return false;
    if (_near.empty()) return true;
    const SceneObject* other = Tree().Variable<Ref<SceneObject>>(_near);
    return other && Distance(other->Position(), Actor().Position()) <= _distance;
}

void When::OnBegin() {
    Sequence::OnBegin();
    _hasHeld = false;
}

TaskStatus When::OnUpdate() {
    // With `_finishes`, the conditions count only until they have held once in this run.
    if (!(_finishes && _hasHeld) && !Interrupts()) return TaskStatus::Failure;
    _hasHeld = true;
    return Sequence::OnUpdate();
}

void Wait::Describe(Schema<Wait>& schema) {
    schema.Extends<Task>();
    schema.Field("seconds", &Wait::_seconds);
    schema.Field("extra", &Wait::_extra);
}

void Wait::OnBegin() {
    // Drawn once a run: 1 second and 0.5 extra, begun at 10, end between 11 and 11.5.
    _until = Time::Now() + _seconds + Random::Game().Range(0.f, _extra);
}

TaskStatus Wait::OnUpdate() {
    return Time::Now() < _until ? TaskStatus::Running : TaskStatus::Success;
}

void Do::Describe(Schema<Do>& schema) {
    schema.Extends<Task>();
    schema.Field("event", &Do::_event);
}

TaskStatus Do::OnUpdate() {
    _event.Invoke();
    return TaskStatus::Success;
}

void Face::Describe(Schema<Face>& schema) {
    schema.Extends<Task>();
    schema.Field("target", &Face::_target).Required();
    schema.Field("seconds", &Face::_seconds);
}

TaskStatus Face::OnUpdate() {
    const SceneObject* target = _target.Get(Tree());
    if (!target) return TaskStatus::Failure;
    const Vector3 direction = Flat(target->Position() - Actor().Position());
    // A zero direction gives no rotation to turn to, yet the task still succeeds.
    if (!IsZero(direction)) Tween::Rotate(this, Actor(), LookRotation(direction), _seconds);
    return TaskStatus::Success;
}

}  // namespace hop
