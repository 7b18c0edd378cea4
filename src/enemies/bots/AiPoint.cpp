/*
 * Builds the bots' route from the object hierarchy and draws from it at random. Each AiPoint
 * collects the points on its direct children, and AIPointManager finds the roots of the route and
 * of the spawn places.
 */
#include "enemies/bots/AiPoint.h"

#include "toolkit/RandomPick.h"

namespace hop {
namespace {

constexpr std::string_view kRouteName = "AIPointMove";
constexpr std::string_view kSpawnsName = "AIPointSpawn";

}  // namespace

void AiPoint::Describe(Schema<AiPoint>& schema) {
    schema.Field("_timeRestMin", &AiPoint::_timeRestMin).Within(0);
    schema.Field("_timeRestMax", &AiPoint::_timeRestMax).Within(0);
    schema.Field("_isRest", &AiPoint::_isRest);
    schema.Field("_isEnd", &AiPoint::_isEnd);
}

void AiPoint::OnCreate() {
    for (const SceneObject* child : Object().Children()) {
        auto* next = child->Get<AiPoint>();
        if (!next) continue;
        // A child hands on the flag that it has when its own OnCreate runs, so an end reaches
        // deeper levels only if parents are created first.
        next->_isEnd |= _isEnd;
        _nextPoints.emplace_back(next);
    }
}

AiPoint* AiPoint::GetNextPoint() const {
    return RandomPick(_nextPoints);
}

void AIPointManager::Describe(Schema<AIPointManager>& schema) {
    schema.Field("_aiPointMoveParent", &AIPointManager::_aiPointMoveParent);
    schema.Field("_aiPointSpawnParent", &AIPointManager::_aiPointSpawnParent);
    schema.Field("_listPointSpawns", &AIPointManager::_listPointSpawns);
    schema.Operation("Set", &AIPointManager::Set);
}

void AIPointManager::OnCreate() {
    // Authored references win, and the names fill only the empty ones.
    if (!_aiPointMoveParent) _aiPointMoveParent = Object().Find(kRouteName);
    if (!_aiPointSpawnParent) _aiPointSpawnParent = Object().Find(kSpawnsName);
    if (!_aiPointSpawnParent) return;
    for (SceneObject* child : _aiPointSpawnParent->Children()) _listPointSpawns.emplace_back(child);
}

// Overwrites authored references too, unlike OnCreate, and leaves the spawn list as it is.
void AIPointManager::Set() {
    _aiPointMoveParent = Object().Find(kRouteName);
    _aiPointSpawnParent = Object().Find(kSpawnsName);
}

SceneObject& AIPointManager::PointSpawn() const {
    if (SceneObject* point = RandomPick(_listPointSpawns)) return *point;
    // Without a point to draw, the spawn parent or this object stands in, so callers get a place
    // regardless.
    return _aiPointSpawnParent ? *_aiPointSpawnParent : Object();
}

}  // namespace hop
