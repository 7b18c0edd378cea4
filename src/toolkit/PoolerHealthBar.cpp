/*
 * Takes health bars from `PoolerManager`, which reuses an idle copy or makes a new one. A canvas
 * bar is moved below this object and tied to its target, after which `WorldToUIScreen` places it
 * frame by frame.
 */
#include "toolkit/PoolerHealthBar.h"

#include "engine/canvas/Canvas.h"
#include "player/HealthBar.h"
#include "toolkit/WorldToUIScreen.h"
#include "toolkit/pools/PoolerManager.h"

namespace hop {

void PoolerHealthBar::Describe(Schema<PoolerHealthBar>& schema) {
    schema.Extends<Singleton>();
    schema.Field("_healthBar", &PoolerHealthBar::_healthBar);
    schema.Field("_healthBarWorld", &PoolerHealthBar::_healthBarWorld);
}

void PoolerHealthBar::OnStart() {
    _canvas = Get<Canvas>();
}

HealthBar* PoolerHealthBar::Spawn(Vector3 offset, UIType barType, SceneObject& target) {
    const RecycleObject* spawned = nullptr;
    if (barType == UIType::UI) {
        auto* follower = PoolerManager::Instance().Spawn<WorldToUIScreen>(_healthBar, true);
        if (!follower) {
            Log::Error("PoolerHealthBar: Unable to spawn HealthBar from PoolerManager.");
            return nullptr;
        }
        // The manager puts a new copy below its own object, so the bar has to be moved below the
        // canvas.
        follower->Object().SetParent(&Object(), Keep::Local);
        // A reused bar still holds its last target, so each spawn sets it anew.
        follower->Init(_canvas, &target, offset);
        spawned = follower;
    } else {
        spawned = PoolerManager::Instance().Spawn(_healthBarWorld, true);
    }

    HealthBar* bar = spawned ? spawned->Get<HealthBar>() : nullptr;
    if (!bar) Log::Error("PoolerHealthBar: HealthBar component not found on the recycled object.");
    return bar;
}

}  // namespace hop
