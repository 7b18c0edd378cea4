#pragma once

#include "level/switches/InteractSwitch.h"
#include "level/switches/ObjectSavePrefs.h"

namespace hop {

/// Activates its actions for good when the player taps it.
class ObjectTap : public ObjectSavePrefs {
public:
    static void Describe(Schema<ObjectTap>& schema);

private:
    void Initialization() override;
    void OnPress() override;
    void Active();
    void UnActive();

    SwitchTargets _interacts;
    bool _isActive = false;
};

/// Hides its object when the player taps it.
class ObjClick : public Component {
    void OnPress() override { Object().SetActive(false); }
};

/// Activates its actions a while after it starts.
class SwitchInitializer : public Component {
public:
    static void Describe(Schema<SwitchInitializer>& schema);

private:
    void OnEnable() override;
    void OnStart() override;
    Routine ActivateLater();

    bool _onAwake = false;  ///< Every time it is enabled, rather than once.
    float _delay = 0;
    SwitchTargets _interactSwitches;
};

/// A timer that goes on and off in turn.
class SwitchAuto : public Component {
public:
    static void Describe(Schema<SwitchAuto>& schema);

private:
    void OnEnable() override;
    void OnFrame() override;
    Routine BeginLater();
    void GoOff();

    float _timeDelayOn = 0;   ///< Seconds until it goes on.
    float _timeDelayOff = 0;  ///< Seconds until it goes off again.
    float _timeDelayStart = 0;
    AuthoredEvent<> _active;
    AuthoredEvent<> _unactive;
    float _delay = 0;
    float _delayOff = 0;
    bool _isActive = false;
    bool _isOn = false;
};

/// A trigger volume that fires an event.
class TriggerSetup : public Component {
public:
    static void Describe(Schema<TriggerSetup>& schema);

    void Trigger();
    void Reset() { _isTrigger = false; }

    AuthoredEvent<> Active;
    bool IsDisableWhenTrigger = false;  ///< Contact fires it only once, until `Reset`.

private:
    void OnTriggerEnter(Collider& other) override;

    LayerMask _layermask;
    bool _isTrigger = false;
};

}  // namespace hop
