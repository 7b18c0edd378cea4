#pragma once

#include <vector>

#include "engine/Core.h"

namespace hop {

class Health;

/// Breaks after so many hits, however hard they are.
class ObjBreak : public Component {
public:
    static void Describe(Schema<ObjBreak>& schema);

    /// Hits left.
    int CountBreak() const { return _countBreak; }
    void TakeDamage();

private:
    int _countBreak = 1;
    AuthoredEvent<> _eventHit;
    AuthoredEvent<> _eventBreak;
};

/// Removes its object a while after each enabling.
class Destructure : public Component {
public:
    static void Describe(Schema<Destructure>& schema);

    void OnReset() { _timeDestructor = _timeToDestruct; }

private:
    void OnEnable() override { OnReset(); }
    void OnFrame() override;

    float _timeToDestruct = 1;
    bool _isDestroyOnDisable = false;  ///< Destroys it, rather than switching it off.
    float _timeDestructor = 0;
};

/// Fires an event once the last of a group has died.
class TriggerDestroy : public Component {
public:
    static void Describe(Schema<TriggerDestroy>& schema);

    AuthoredEvent<> EventDestroyAll;

private:
    void OnStart() override;
    void OnOneDead();

    std::vector<Ref<Health>> _listHealth;
};

}  // namespace hop
