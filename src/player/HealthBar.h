#pragma once

#include "engine/Core.h"

namespace hop {

class Health;
class Image;
class RecycleObject;
class Text;

/// Shows hit points as a fill and, if it has a text, as "current/maximum".
class HealthBar : public Component {
public:
    static void Describe(Schema<HealthBar>& schema);

    void UpdateHealth(float currentHealth, float maxHealth);
    /// Hangs a bar of the world on an object, at its authored size whatever the size of that object.
    void Attach(SceneObject& owner, Vector3 position);

private:
    Ref<Image> _imgProgress;
    Ref<Text> _txtProgress;
    AuthoredEvent<> _eventHit;  ///< At every update that is not a full bar.
};

/// Binds a bar to a `Health` once, at the start.
class HealthUI : public Component {
public:
    static void Describe(Schema<HealthUI>& schema);

private:
    void OnStart() override;

    Ref<HealthBar> healthBar;
    Ref<Health> _health;
};

/// Binds a fixed or a pooled bar to a `Health` whenever it is enabled.
class InitHealthBar : public Component {
public:
    static void Describe(Schema<InitHealthBar>& schema);

private:
    void OnEnable() override;
    void SpawnBar();

    Ref<Health> _health;
    Ref<HealthBar> _healthBar;
    Template<RecycleObject> _recycleHealthBar;
    Vector3 _offset;
};

}  // namespace hop
