#pragma once

#include "engine/Core.h"
#include "toolkit/Singleton.h"

namespace hop {

class Canvas;
class HealthBar;
class RecycleObject;

/// Where a health bar is drawn: in the world, or on the canvas above its owner.
enum class UIType { World, UI };

/// Hands out pooled health bars. It stands on the object that carries the canvas.
class PoolerHealthBar : public Singleton<PoolerHealthBar> {
public:
    static void Describe(Schema<PoolerHealthBar>& schema);

    /// A `UI` bar follows the target by itself; a `World` bar is the caller's to place. Null when there is none.
    HealthBar* Spawn(Vector3 offset, UIType barType, SceneObject& target);

private:
    void OnStart() override;

    Ref<Canvas> _canvas;
    Template<RecycleObject> _healthBar;
    Template<RecycleObject> _healthBarWorld;
};

}  // namespace hop
