/*
 * Moves an object through a list of levels. StartWater hides and resets it, UpWater raises the
 * target and lets OnFrame carry it there, and ForceIndex jumps. They share _index, the level aimed
 * at, and _isStart, which says whether it is on its way.
 */
#include "level/hazards/WaterAttack.h"

#include "level/movers/Approach.h"

namespace hop {

void WaterAttack::Describe(Schema<WaterAttack>& schema) {
    schema.Field("_pointStart", &WaterAttack::_pointStart);
    schema.Field("_speed", &WaterAttack::_speed);
    schema.Operation("StartWater", &WaterAttack::StartWater);
    schema.Operation("UpWater", &WaterAttack::UpWater);
    schema.Operation("PauseWater", &WaterAttack::PauseWater);
    schema.Operation("ForceIndex", &WaterAttack::ForceIndex);
    // Level indexes the list without a test of its own, and LastIndex is -1 for an empty one, so
    // at least one entry is a precondition of the other methods.
    schema.Check([](const WaterAttack& water, const Value& value) {
        if (water._pointStart.empty()) value.Fail("WaterAttack needs at least one level in _pointStart");
    });
}

void WaterAttack::StartWater() {
    _index = 0;
    _isStart = false;
    Object().SetActive(false);
    Object().SetPosition(Level());
}

void WaterAttack::UpWater(int index) {
    // A lower or equal index keeps the present target but still resumes a paused rise: at level 2,
    // a call with 1 heads on for 2.
    if (index > _index) {
        _index = index;
        Object().SetActive(true);
    }
    if (_index <= LastIndex()) {
        _isStart = true;
    } else {
        _index = LastIndex();
    }
}

void WaterAttack::ForceIndex(int index) {
    // Unlike UpWater this may also go down. With four levels, 9 becomes 3 and -1 becomes 0.
    _index = std::clamp(index, 0, LastIndex());
    Object().SetPosition(Level());
    Object().SetActive(true);
}

void WaterAttack::OnFrame() {
    if (_isStart && Approach(Object(), Level(), _speed)) _isStart = false;
}

Vector3 WaterAttack::Level() const {
    const SceneObject* point = _pointStart[_index];
    return (point ? *point : Object()).Position();
}

}  // namespace hop
