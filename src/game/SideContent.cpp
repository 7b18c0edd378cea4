/*
 * Decides at start which parts of a level are present, and logs visits to coin zones. Map content
 * and bosses follow remote switches that are read once in OnStart. A level-locked passage instead
 * keeps its state in the Store: it replays its opening event if it was unlocked before, and
 * otherwise waits for a level-up or a touch, both of which go through UnlockAt.
 */
#include "game/SideContent.h"

#include "game/Pref.h"
#include "game/events/GameEvents.h"
#include "services/AppServicesUtil.h"
#include "toolkit/Switching.h"

namespace hop {
namespace {

bool IsSwitchedOn(MapEnum map) {
    const std::optional<MapConfigData> record = AppServicesUtil::MapConfigData();
    // Without a remote record all side content stays visible.
    if (!record) return true;

    switch (map) {
        case MapEnum::map3: return record->map3;
        case MapEnum::map4: return record->map4;
        case MapEnum::map8: return record->map8;
        case MapEnum::map10: return record->map10;
        case MapEnum::map11: return record->map11;
        case MapEnum::map1: return record->map1;
    }
    // Reached only by a number that matches no enumerator, which also counts as switched on.
    return true;
}

}  // namespace

void TriggerRequireLevel::Describe(Schema<TriggerRequireLevel>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_eventLogLevel", &TriggerRequireLevel::_eventLogLevel);
    schema.Field("_requiredLevel", &TriggerRequireLevel::_requiredLevel);
    schema.Field("_isRequiredLevel", &TriggerRequireLevel::_isRequiredLevel);
    schema.Field("_id", &TriggerRequireLevel::_id);
}

bool TriggerRequireLevel::TriggerLevelUnlock() const {
    return Store::GetBool(KeyOf(KeyPref::KEY_TRIGGER_LEVEL_UNLOCK, _id));
}

void TriggerRequireLevel::SetTriggerLevelUnlock(bool isUnlocked) const {
    Store::SetBool(KeyOf(KeyPref::KEY_TRIGGER_LEVEL_UNLOCK, _id), isUnlocked);
}

void TriggerRequireLevel::OnStart() {
    _isUnlock = TriggerLevelUnlock();
    if (_isUnlock) {
        // The scene starts with the passage closed each time, so an earlier unlock has to be
        // played again here.
        _eventLogLevel.Invoke();
    } else {
        ListenForLife(&TriggerRequireLevel::OnLevelUp);
    }
}

void TriggerRequireLevel::OnTriggerEnter(Collider& other) {
    // Covers a player who already had the level on arrival: at level 6 with 5 required, no
    // level-up may come, but the touch opens it.
    if (IsTarget(other)) UnlockAt(Pref::Level());
}

void TriggerRequireLevel::OnLevelUp(const EventLevelUp& event) {
    UnlockAt(event.Level);
}

void TriggerRequireLevel::UnlockAt(int level) {
    // The level itself is enough, so 5 passes a requirement of 5. With _isRequiredLevel off,
    // neither a touch nor a level-up gets through.
    if (!_isUnlock && _isRequiredLevel && level >= _requiredLevel) Unlock();
}

void TriggerRequireLevel::Unlock() {
    _eventLogLevel.Invoke();
    SetTriggerLevelUnlock(true);
    _isUnlock = true;
    // The passage opens once, so later level-ups are of no interest.
    StopListening<EventLevelUp>();
}

void MapConfig::Describe(Schema<MapConfig>& schema) {
    schema.Field("MapActive", &MapConfig::MapActive);
    schema.Field("_mapEnum", &MapConfig::_mapEnum);
}

void MapConfig::OnStart() {
    SetActive(MapActive, IsSwitchedOn(_mapEnum));
}

void ShowBoss::Describe(Schema<ShowBoss>& schema) {
    schema.Field("_arrHidden", &ShowBoss::_arrHidden);
}

void ShowBoss::OnStart() {
    // Only ever hides. With bosses switched on, the objects keep the state that the scene gave
    // them.
    if (!AppServicesUtil::Instance().IsShowBoss()) SetActive(_arrHidden, false);
}

void ZoneTrackEvent::Describe(Schema<ZoneTrackEvent>& schema) {
    schema.Field("RoomID", &ZoneTrackEvent::RoomID);
    schema.Field("Index", &ZoneTrackEvent::Index);
    schema.Operation("Trigger", &ZoneTrackEvent::Trigger);
}

void ZoneTrackEvent::Trigger() {
    AppServicesUtil::LogEventInZoneCoin(RoomID, Index);
}

}  // namespace hop
