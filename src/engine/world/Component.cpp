/*
 * Brings a component to life and out of it as its own switch and its object's activity change.
 * CatchUp compares the state that should hold with the one that does, so it runs no step when they
 * agree. Create has to finish first, or no OnEnable comes.
 */
#include "engine/world/Component.h"

#include "engine/base/PerRun.h"
#include "engine/content/ComponentType.h"
#include "engine/world/Routines.h"
#include "engine/world/World.h"

namespace hop {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (_stage != Stage::Built) CatchUp();
}

RoutineHandle Component::Start(Routine routine) {
    if (!_isEnabled || !_object->IsActive()) return {};
    _hasRoutines = true;
    return PerRun<Routines>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(_hasRoutines, false)) PerRun<Routines>().StopAllOf(*this);
}

void Component::HearMoves(bool hears) {
    constexpr StepSet kMoved = StepBit(Step::Moved);
    if (hears) {
        _steps |= _type->Steps & kMoved;
        _object->_steps |= _steps;
        _object->RefreshLoudness();
        return;
    }
    _steps &= ~kMoved;
    _object->_steps &= ~kMoved;
    // The object's bit is the union of its components' bits, so it is rebuilt here: another
    // component may still hear moves.
    for (const auto& other : _object->_components) _object->_steps |= other->_steps & kMoved;
    _object->RefreshLoudness();
}

void Component::Create() {
    if (_stage != Stage::Built || !_object->IsActive()) return;
    _stage = Stage::Creating;
    OnCreate();
    _stage = Stage::Created;
}

void Component::CatchUp() {
    const bool shouldLive = _isEnabled && _object->IsActive();
    // Comes before the early return because OnCreate may already have started routines on a
    // component that is not live yet.
    if (!shouldLive) StopRoutines();
    if (_stage == Stage::Built || _stage == Stage::Creating || shouldLive == _isLive) return;

    // Set before the steps run, so that an OnEnable which disables its own component gets its
    // OnDisable.
    _isLive = shouldLive;
    if (_isLive) {
        PerRun<World>().Enlist(*this);
        OnEnable();
    } else {
        PerRun<World>().Delist(*this);
        for (const auto unlisten : _unlisten) unlisten(this);
        _unlisten.clear();
        OnDisable();
    }
}

}  // namespace hop
