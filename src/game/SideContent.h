#pragma once

#include <vector>

#include "engine/Core.h"
#include "level/TargetZone.h"

// What decides whether a part of a level is there for the player, and reports that it was visited.

namespace hop {

struct EventLevelUp;

/// A passage that opens for good once the player has reached a level: at the level-up, or else at a touch.
class TriggerRequireLevel : public TargetZone {
public:
    static void Describe(Schema<TriggerRequireLevel>& schema);

    bool TriggerLevelUnlock() const;
    void SetTriggerLevelUnlock(bool isUnlocked) const;

    void OnTriggerEnter(Collider& other) override;

protected:
    void Unlock();

private:
    void OnStart() override;
    void OnLevelUp(const EventLevelUp& event);
    void UnlockAt(int level);

    AuthoredEvent<> _eventLogLevel;  ///< Opens the passage.
    int _requiredLevel = 1;
    bool _isRequiredLevel = true;  ///< When false it never opens by itself.
    int _id = 0;                   ///< Names its saved key, so it is unique across all levels.
    bool _isUnlock = false;
};

/// Each names a switch of the remote map record.
enum class MapEnum { map3, map4, map8, map10, map11, map1 };

/// Shows or hides side content by a remote switch.
class MapConfig : public Component {
public:
    static void Describe(Schema<MapConfig>& schema);

    std::vector<Ref<SceneObject>> MapActive;

private:
    void OnStart() override;

    MapEnum _mapEnum = MapEnum::map3;
};

/// Hides a boss while the remote configuration has bosses switched off.
class ShowBoss : public Component {
public:
    static void Describe(Schema<ShowBoss>& schema);

private:
    void OnStart() override;

    std::vector<Ref<SceneObject>> _arrHidden;
};

/// Reports to analytics that the player has found a coin zone.
class ZoneTrackEvent : public Component {
public:
    static void Describe(Schema<ZoneTrackEvent>& schema);

    void Trigger();

    int RoomID = 0;
    int Index = 0;
};

}  // namespace hop
