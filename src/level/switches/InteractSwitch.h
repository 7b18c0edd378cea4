#pragma once

#include <utility>
#include <vector>

#include "engine/Core.h"

namespace hop {

/// Base of every action that a lever, a timer or another driver switches on and off.
class InteractSwitch : public Component {
public:
    static void Describe(Schema<InteractSwitch>& schema) {
        schema.Field("ActionSwitch", &InteractSwitch::ActionSwitch);
        schema.Operation("ActiveSwitch", &InteractSwitch::ActiveSwitch);
        schema.Operation("UnActive", &InteractSwitch::UnActive);
    }

    /// Overrides call this first.
    virtual void ActiveSwitch() {
        InitializeOnce();
        ActionSwitch.Invoke();
    }
    virtual void UnActive() {}

    AuthoredEvent<> ActionSwitch;

protected:
    virtual void Initialization() {}

private:
    void OnStart() final { InitializeOnce(); }

    /// A lever that was saved as on may start before its actions do.
    void InitializeOnce() {
        if (!std::exchange(_isInitialized, true)) Initialization();
    }

    bool _isInitialized = false;
};

/// The actions that one driver works, in order. Empty entries are skipped.
class SwitchTargets {
public:
    void Activate() const {
        for (const Ref<InteractSwitch>& target : _targets) {
            if (target) target->ActiveSwitch();
        }
    }

    void Deactivate() const {
        for (const Ref<InteractSwitch>& target : _targets) {
            if (target) target->UnActive();
        }
    }

    friend void ReadValue(const Value& value, SwitchTargets& out) { ReadValue(value, out._targets); }

private:
    std::vector<Ref<InteractSwitch>> _targets;
};

}  // namespace hop
