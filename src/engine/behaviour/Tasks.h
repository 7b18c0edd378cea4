#pragma once

#include <string>

#include "engine/behaviour/Task.h"
#include "engine/content/AuthoredEvent.h"

namespace hop {

/// Runs its branches one after the other, and fails with the first that fails.
class Sequence : public Task {
protected:
    void OnBegin() override { _current = 0; }
    TaskStatus OnUpdate() override;

private:
    size_t _current = 0;
};

/// Tries its branches one after the other, and succeeds with the first that succeeds. An earlier `When` whose
/// condition comes true interrupts the branch that is running.
class Selector : public Task {
    void OnBegin() override { _current = 0; }
    TaskStatus OnUpdate() override;

    size_t _current = 0;
};

/// A sequence that runs only while its conditions all hold. Each names one of the tree's variables.
class When : public Sequence {
public:
    static void Describe(Schema<When>& schema);

    bool Interrupts() const override;

private:
    void OnBegin() override;
    TaskStatus OnUpdate() override;

    std::string _is;
    std::string _isNot;
    std::string _near;  ///< An object within `_distance`.
    float _distance = 2;
    bool _finishes = false;  ///< Once begun, it goes on even if the conditions lapse.
    bool _hasHeld = false;
};

/// Succeeds after so many seconds of game time, and up to `_extra` more at random.
class Wait : public Task {
public:
    static void Describe(Schema<Wait>& schema);

private:
    void OnBegin() override;
    TaskStatus OnUpdate() override;

    float _seconds = 1;
    float _extra = 0;
    float _until = 0;
};

/// Fires an event and succeeds.
class Do : public Task {
public:
    static void Describe(Schema<Do>& schema);

private:
    TaskStatus OnUpdate() override;

    AuthoredEvent<> _event;
};

/// Turns the actor towards an object and succeeds. The turn goes on beside the tasks that follow.
class Face : public Task {
public:
    static void Describe(Schema<Face>& schema);

private:
    TaskStatus OnUpdate() override;

    Shared<Ref<SceneObject>> _target;
    float _seconds = 0.15f;
};

}  // namespace hop
