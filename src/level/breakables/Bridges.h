#pragma once

#include <vector>

#include "level/TargetZone.h"
#include "level/breakables/LoosePieces.h"

namespace hop {

class Animator;

// Being switched off ends a bridge's wait to come back, so both kinds are whole whenever they are switched on.

/// A bridge that vanishes a while after every touch, and comes back.
class BridgeHidden : public TouchZone {
public:
    static void Describe(Schema<BridgeHidden>& schema);

    void Break();

private:
    void OnCreate() override;
    void OnEnable() override { SetWhole(true); }
    void OnStart() override { _child.assign(Object().Children().begin(), Object().Children().end()); }
    void OnTouch() override { Break(); }
    Routine Vanish();
    void SetWhole(bool isWhole);

    bool _canBreak = false;
    std::vector<Ref<SceneObject>> _child;
    Ref<Collider> _collider;
    float _delayDestroy = 2;
    float _delayActive = 2;  ///< How long it stays gone.
    AuthoredEvent<> _actionBreak;
};

/// A bridge whose planks fall a while after every touch, and are put back.
class BrigdeBreak : public TouchZone {
public:
    static void Describe(Schema<BrigdeBreak>& schema);

    void Break() { Start(Collapse()); }

    AuthoredEvent<> ActionBreak;

private:
    void OnCreate() override;
    void OnEnable() override { Rebuild(); }
    void OnStart() override { _listChildData.Record(Object()); }
    void OnTouch() override { Break(); }
    Routine Collapse();
    void Rebuild();

    float _delayBreak = 0;
    float _delayActive = 0;  ///< How long the planks stay down.
    LoosePieces _listChildData;
    Ref<Collider> _collider;
};

/// A trap that appears, and breaks a bridge at the right moment of its animation.
class TrapBridgeBreak : public Component {
public:
    static void Describe(Schema<TrapBridgeBreak>& schema);

    void Play();
    /// The animation calls these two.
    void TriggerActive() { ActionBreak.Invoke(); }
    void FinishActive() { ActionFinish.Invoke(); }

    AuthoredEvent<> ActionBreak;
    AuthoredEvent<> ActionFinish;

private:
    void OnStart() override;

    Ref<Animator> _anim;
};

}  // namespace hop
