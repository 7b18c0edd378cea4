#pragma once

#include "engine/Core.h"

namespace hop {

class AnimState;
class Chasing;
class NavAgent;
class PlayerController;

/// Base of the robots whose touch is the end: the robot's own camera shows it strike, then a popup offers a way on.
class Catcher : public Component {
public:
    static void Describe(Schema<Catcher>& schema);

    hop::AnimState& AnimState() const { return *_animState; }
    /// It may have none.
    Chasing* Zone() const { return _chasing; }

    bool IsSkipLevel;  ///< The popup offers to skip the checkpoint, not just to try again.

protected:
    explicit Catcher(bool isSkipLevel) : IsSkipLevel(isSkipLevel) {}

    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

    bool IsDead() const;
    Routine Attack(Ref<PlayerController> player);
    void ResumeWalking();

    Ref<Chasing> _chasing;
    Ref<NavAgent> _agent;
    Ref<SceneObject> _camera;
    bool _isAttack = false;

private:
    void EndScene();
    void OfferWayOn();

    Ref<hop::AnimState> _animState;
    bool _holdsPlayer = false;
};

/// A guard that stands its ground.
class BotMeleeAttack : public Catcher {
public:
    static void Describe(Schema<BotMeleeAttack>& schema);

    BotMeleeAttack() : Catcher(/*isSkipLevel=*/true) {}
};

}  // namespace hop
