#pragma once

#include "engine/Core.h"
#include "toolkit/Singleton.h"
#include "toolkit/pools/RecycleObject.h"

namespace hop {

class Text;

/// The number that floats up from a hit.
class UITextHealth : public RecycleObject {
public:
    static void Describe(Schema<UITextHealth>& schema);

    void ShowHealth(float dmg, bool isPlayer);

private:
    Ref<Text> _txtHealth;
};

/// Hands out the pooled effects of a fight. Each call spawns one for the caller to place, or gives null when its
/// template is not set.
class BattleManager : public Singleton<BattleManager> {
public:
    static void Describe(Schema<BattleManager>& schema);

    UITextHealth* SpawmTextHealth();
    RecycleObject* SpawmBloodExplosion();
    RecycleObject* SpawmBloodPlayerExplosion();
    RecycleObject* SpawmDeadExplosion();

private:
    Template<UITextHealth> _textHealth;
    Template<RecycleObject> _bloodExplosion;
    Template<RecycleObject> _bloodPlayerExplosion;
    Template<RecycleObject> _deadExplosion;
};

}  // namespace hop
