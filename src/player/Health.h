#pragma once

#include "engine/Core.h"
#include "toolkit/PoolerHealthBar.h"

namespace hop {

class HealthBar;
class SpawnDeadExplosion;
enum class SoundName;

/// The hit points of whatever can be hurt: the player, enemies, crates.
class Health : public Component {
public:
    static void Describe(Schema<Health>& schema);

    bool IsDead() const { return _currentHp <= 0; }
    float Value() const { return _currentHp; }
    /// Never kills: nobody hears of a value of 0.
    void SetValue(float value);
    float MaxValue() const { return _hp; }
    /// Leaves the hit points as they are, the dead dead.
    void SetMaxValue(float health);

    /// Sets the maximum, and fills up to it.
    void Init(float health);
    void Revive();
    /// Null unbinds.
    void SetHealthBar(HealthBar* hpBar);
    void Immortal(bool isActive) { _isImmortal = isActive; }
    /// `callBackKill` runs if this hit kills, before anyone else hears of the death.
    virtual void TakeDamage(float damage, Vector3 direction, const Action& callBackKill = {});
    void Shake();
    void FindComponent();

    Ref<HealthBar> HpBar;
    bool IsInitHealth = true;  ///< Fills up whenever it is enabled.
    AuthoredEvent<> EventDead;
    AuthoredEvent<> EventHit;
    AuthoredEvent<Vector3> KnockDirection;
    CallbackList<> OnDead;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void Dead();
    void RefreshBar();
    void Explode(Vector3 direction);

    float _currentHp = 0;

private:
    void Wound(float damage);
    void Kill(Vector3 direction, const Action& callBackKill);
    void Survive(Vector3 direction);
    void ShowDamageNumber(float damage);
    bool IsBarShown() const;
    /// Once hidden, the bar goes back to the pool, and may soon show someone else's hit points.
    bool IsBarBorrowed() const;
    void SpawnBar();
    void HideBar();
    void ReleaseBar();
    void Remove();
    Routine Jiggle();

    float _hp = 0;
    bool _isImmortal = false;
    Vector3 _offsetHealthBar;
    UIType _uiType = UIType::World;
    int _exp = 0;
    float _delayDead = 0;  ///< From death to removal.
    bool _isDisableOnDead = false;
    bool _isDestroyOnDead = false;
    Ref<SpawnDeadExplosion> _spawnExplosion;
    bool _isShowHealthBarWhenHit = true;
    bool _isHiddenHealthBarWhenDead = true;
    float _timeDelayDisableHealthBar = 10;  ///< The quiet spell after which a bar shown by a hit goes.
    SoundName _soundHit{};
    bool _isPlayer = false;
    bool _isShakeWhenHit = false;
    float shakeDuration = 0.1f;
    float shakeMagnitude = 0.05f;
    bool _isShowTextHealth = false;

    Vector3 _restPosition;
    RoutineHandle _jiggle;
    float _delayDisableHealthBar = 0;
};

}  // namespace hop
