#pragma once

#include "level/TargetZone.h"

namespace hop {

class Animator;
class PlayerController;

/// Pushes the player for as long as the player is inside.
class AddForce : public TargetZone {
public:
    static void Describe(Schema<AddForce>& schema);

protected:
    virtual void OnPlayerEnter(PlayerController& player) { Push(player); }
    virtual void OnPlayerStay(PlayerController& player) { Push(player); }
    virtual void OnPlayerExit(PlayerController& /*player*/) {}
    void Push(PlayerController& player);

private:
    void OnFrame() final;
    void OnPhysicsStep() final;
    void OnDisable() final;
    void OnTriggerEnter(Collider& other) final;
    void OnTriggerStay(Collider& other) final;
    void OnTriggerExit(Collider& other) final;
    void LetGo(PlayerController& player);
    /// Null while the zone cools down.
    PlayerController* Pushable(const Collider& other) const;

    float _force = 0;
    Vector3 _direction;   ///< In world directions.
    float _timeExit = 0;  ///< How long it rests after the player has left.
    float _timeDelayAdd = 0;
    Ref<PlayerController> _pushed;
    bool _hasPushed = false;  ///< Since the last physics step began.
};

/// A push zone that waits its turn where two overlap.
class AddForceFan : public AddForce {
    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerStay(PlayerController& player) override;
    void OnPlayerExit(PlayerController& player) override;
};

/// A gust that gives the glider a push along its own forward axis.
class AddForceGlinder : public TargetZone {
public:
    static void Describe(Schema<AddForceGlinder>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    float _force = 5;
};

/// Throws whoever lands on it into a jump.
class Trampoline : public TargetZone {
public:
    static void Describe(Schema<Trampoline>& schema);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    float _force = 0;  ///< Height of the jump, in units.
    Ref<Animator> _anim;
};

}  // namespace hop
