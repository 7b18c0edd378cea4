#pragma once

#include "enemies/bots/AgentLinkMover.h"
#include "engine/tween/Tween.h"
#include "level/TargetZone.h"

namespace hop {

class AiPoint;
class AnimState;
class ParticleSystem;
class Text;
enum class PlayerAnimState;

/// A rival. It walks to the point that its manager gives it, rests, and reports back for the next. Its targets are
/// the checkpoints, by which it knows where it is.
class AIBotMovement : public TargetZone {
public:
    enum class AIState { run, jump, lader, waving };

    static void Describe(Schema<AIBotMovement>& schema);

    /// Puts it there, looking like someone new.
    void Respawn(const SceneObject& newPos);
    /// Sets off after so many seconds of real time.
    void SetPosMove(AiPoint* target, float delay);
    /// A fatal hit. Every third gives it a shield instead.
    void Die();
    /// Leaves the course until its manager brings it back.
    void End();

    bool IsShield() const { return _isShield; }

    int Id = 0;          ///< Its place in the manager's list.
    int CheckPoint = 0;  ///< Whose route it is on.
    bool IsEnd = false;
    Ref<AiPoint> CurrentAIPoint;
    /// Both pass its id and checkpoint, and are emptied when it is switched off.
    CallbackList<int, int> OnCompleted;
    CallbackList<int, int> OnRespawn;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

    void ChangeModel();
    void ShowPose(PlayerAnimState state, bool isMoving);
    void ShowStride();
    void HandleLinkStart(OffMeshLinkMoveMethod method);
    void HandleLinkEnd();
    bool IsDead() const;
    Routine Rest();
    Routine Perish();

    Ref<SceneObject> _modelParent;
    std::vector<Ref<AnimState>> _models;
    bool _canChangeModel = true;
    Ref<Text> _txtName;
    Ref<ParticleSystem> ShieldFX;
    Ref<ParticleSystem> DieFX;
    float _shieldTimeout = 15;

    Ref<NavAgent> Agent;
    Ref<AgentLinkMover> LinkMover;
    Ref<AnimState> _anim;  ///< Of the model being shown; null until the first respawn.
    AIState _state = AIState::run;
    OffMeshLinkMoveMethod _moveMethod = OffMeshLinkMoveMethod::Teleport;
    Tween _tween;
    bool _canMove = false;
    bool _isCompleted = false;
    bool _isShield = false;
    float _shieldTimeDelta = 0;
    int _deadCount = 1;
};

/// A bot's sense for traps.
class AiHitBox : public Component {
    void OnCreate() override { _ai = Object().GetInParents<AIBotMovement>(); }
    void OnTriggerEnter(Collider& other) override;

    Ref<AIBotMovement> _ai;
};

}  // namespace hop
