/*
 * Drives one bot between the points its manager hands it. SetPosMove aims the agent and lets it go
 * after a delay, OnFrame notices the arrival, and Rest waits there before reporting through
 * OnCompleted, which the manager answers with another point. A hit either raises a shield or plays
 * a death that ends in OnRespawn. The pose of the shown model doubles as the record of being dead,
 * so respawning has to replace it.
 */
#include "enemies/bots/AIBotMovement.h"

#include "enemies/bots/AiPoint.h"
#include "enemies/bots/BotNames.h"
#include "engine/canvas/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/CheckPoint.h"
#include "game/GameManager.h"
#include "player/AnimState.h"
#include "player/ModelManager.h"
#include "player/TagConst.h"
#include "toolkit/Common.h"
#include "toolkit/Countdown.h"
#include "toolkit/RandomPick.h"

namespace hop {
namespace {

constexpr float kArrivalDistance = 0.3f;
constexpr float kBriefPause = 0.1f;
constexpr float kTimeDead = 1;
constexpr float kSlowest = 4;
constexpr float kFastest = 5;

}  // namespace

void AIBotMovement::Describe(Schema<AIBotMovement>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_modelParent", &AIBotMovement::_modelParent).Required();
    schema.Field("_models", &AIBotMovement::_models);
    schema.Field("_canChangeModel", &AIBotMovement::_canChangeModel);
    schema.Field("_txtName", &AIBotMovement::_txtName).Required();
    schema.Field("ShieldFX", &AIBotMovement::ShieldFX).Required();
    schema.Field("DieFX", &AIBotMovement::DieFX).Required();
    schema.Field("_shieldTimeout", &AIBotMovement::_shieldTimeout);
    schema.Needs<AgentLinkMover>();
    schema.Check([](AIBotMovement& bot, const Value& value) {
        // Empty entries go first, so a list of nothing but nulls counts as left out.
        std::erase(bot._models, nullptr);
        // Left out, they are all that stand below the parent.
        if (bot._models.empty()) {
            for (AnimState* model : bot._modelParent->GetAllInChildren<AnimState>(Search::All))
                bot._models.emplace_back(model);
        }
        if (bot._models.empty()) value.Fail("a bot needs a model");
    });
}

void AIBotMovement::OnCreate() {
    Agent = Get<NavAgent>();
    LinkMover = Get<AgentLinkMover>();
    LinkMover->OnLinkStart.Add(this, [this](OffMeshLinkMoveMethod method) { HandleLinkStart(method); });
    LinkMover->OnLinkEnd.Add(this, [this](OffMeshLinkMoveMethod) { HandleLinkEnd(); });
    for (SceneObject* model : _modelParent->Children()) model->SetActive(false);
}

void AIBotMovement::OnDisable() {
    // Drops a departure that is still waiting, which could otherwise set a switched-off bot going.
    _tween.Kill();
    OnCompleted.Clear();
    OnRespawn.Clear();
}

void AIBotMovement::Respawn(const SceneObject& newPos) {
    // The first respawn needs a model even when changing is not allowed, as none is shown until
    // then.
    if (_canChangeModel || !_anim) ChangeModel();
    _anim->Object().SetActive(true);
    Agent->Speed = Random::Game().Range(kSlowest, kFastest);
    _canMove = false;
    Agent->Warp(newPos.Position());
    Agent->UpdatePosition = true;
    Agent->UpdateRotation = true;
    Object().SetRotation(newPos.Rotation());
    Object().SetActive(true);
    _state = AIState::run;
    // Replaces the dead pose, which would otherwise keep IsDead true and the bot standing still.
    ShowPose(PlayerAnimState::idle, false);
}

void AIBotMovement::ChangeModel() {
    const int count = static_cast<int>(_models.size());
    // Adding 1 to count - 1 and wrapping round skips the shown one: with 4 models and index 2
    // shown, the sums 3, 4 and 5 give 3, 0 and 1. The index goes unused while no model is shown.
    const int shown = static_cast<int>(std::ranges::find(_models, _anim) - _models.begin());
    if (_anim) _anim->Object().SetActive(false);
    // Any but the one being shown, unless that is the only one.
    _anim = _models[_anim ? (shown + Random::Game().Range(1, count)) % count : Random::Game().Range(0, count)];
    _txtName->SetText(RandomPick(EnumNames<NameBot>()));
}

void AIBotMovement::SetPosMove(AiPoint* target, float delay) {
    if (!target) return Log::Error("SetDestination Target Is NUll");
    CurrentAIPoint = target;
    ShowPose(PlayerAnimState::idle, false);
    _canMove = false;
    IsEnd = false;
    if (!Agent->SetDestination(target->Object().Position())) {
        return Log::Error("SetDestination Fail: {} _ {}", target->Object().Name(), Object().Name());
    }
    // The destination is set already, so the agent is held until the delayed call releases it.
    // Until then _canMove is false and OnFrame keeps the idle pose.
    Agent->IsStopped = true;
    LinkMover->Respawn();
    _isCompleted = false;
    // A departure still waiting from an earlier call would cut this delay short.
    _tween.Kill();
    _tween = Tween::DelayedCall(this, delay, [this] {
                 Agent->IsStopped = false;
                 _canMove = true;
                 ShowPose(PlayerAnimState::run, true);
             }).SetRealTime();
}

void AIBotMovement::OnFrame() {
    // Stands before the early returns, so the shield also runs out while the bot rests or lies
    // dead.
    if (_isShield && CountDown(_shieldTimeDelta)) {
        ShieldFX->Stop();
        _isShield = false;
    }
    if (_state == AIState::waving || IsDead()) return;
    if (!_canMove) return ShowPose(PlayerAnimState::idle, false);
    if (_isCompleted || !CurrentAIPoint) return;

    if (Distance(Object().Position(), CurrentAIPoint->Object().Position()) < kArrivalDistance) {
        // Cleared before the rest begins, so the arrival is noticed once and not again on every
        // frame of the rest.
        _canMove = false;
        _isCompleted = true;
        _state = AIState::run;
        Start(Rest());
    } else if (_state == AIState::run) {
        ShowStride();
    }
}

// Waits at the reached point, then reports. At an end point the bot leaves the course if the
// player is already past its checkpoint. Otherwise its checkpoint leaps ahead: a bot at 3 with the
// player at 3 reports 13, and the manager, finding a gap of 10 where it allows 1, starts it again
// near the player.
Routine AIBotMovement::Rest() {
    // Far enough ahead for the manager to fetch it back to the player.
    constexpr int kLeap = 10;
    co_await Seconds{_isShield ? kBriefPause : CurrentAIPoint->TimeRest()};
    if (CurrentAIPoint && CurrentAIPoint->IsEnd()) {
        const GameManager* game = GameManager::Instance();
        if (game && game->_currentCheckPointIndex() > CheckPoint) {
            End();
            co_return;
        }
        _canMove = false;
        CheckPoint += kLeap;
    }
    OnCompleted.Invoke(Id, CheckPoint);
}

void AIBotMovement::End() {
    _state = AIState::waving;
    // Has to come before the Start below, whose delayed call it would otherwise stop as well.
    StopRoutines();
    Start(Common::OnDelayFunc(
        [this] {
            IsEnd = true;
            Object().SetActive(false);
        },
        kBriefPause));
}

void AIBotMovement::Die() {
    constexpr int kHitsPerShield = 3;
    // One that lies dead already has nothing more to lose.
    if (IsDead()) return;
    // The count starts at 1 and each death adds one. The first two hits find 1 and 2 and kill; the
    // third finds 3, gives the shield and sets the count back to 1, so the pattern repeats.
    if (_deadCount % kHitsPerShield == 0) {
        _deadCount = 1;
        _isShield = true;
        ShieldFX->Play();
        _shieldTimeDelta = _shieldTimeout;
        return;
    }
    LinkMover->Stop();
    _canMove = false;
    Agent->IsStopped = true;
    Start(Perish());
}

Routine AIBotMovement::Perish() {
    DieFX->Play();
    ++_deadCount;
    // Stays set while the model is hidden, so further hits are ignored and OnFrame does nothing
    // until the respawn.
    _anim->SetState(PlayerAnimState::dead);
    _anim->Object().SetActive(false);
    if (auto* model = _anim->Get<ModelManager>()) model->OnDead();
    co_await Seconds{kTimeDead};
    // The manager puts the bot back at the start of this checkpoint's route. The callbacks are
    // still in place, as the bot itself was not switched off.
    OnRespawn.Invoke(Id, CheckPoint);
}

// A bot without a model counts as dead, so hits and frames before its first respawn have no
// effect.
bool AIBotMovement::IsDead() const {
    return !_anim || _anim->State() == PlayerAnimState::dead;
}

void AIBotMovement::OnTriggerEnter(Collider& other) {
    if (!IsTarget(other)) return;
    // The qualifier is needed because the member CheckPoint hides the class of the same name.
    const auto* reached = other.Get<hop::CheckPoint>();
    if (!reached) return Log::Info("Not script checkpoint");
    CheckPoint = reached->Id;
}

void AIBotMovement::HandleLinkStart(OffMeshLinkMoveMethod method) {
    const auto enter = [this](AIState state, PlayerAnimState shown) {
        _state = state;
        _anim->SetState(shown);
    };
    _moveMethod = method;
    // A method other than these three, such as Teleport, changes neither the state nor the pose.
    if (method == OffMeshLinkMoveMethod::NormalSpeed) enter(AIState::run, PlayerAnimState::run);
    if (method == OffMeshLinkMoveMethod::Parabola) enter(AIState::jump, PlayerAnimState::jump);
    if (method == OffMeshLinkMoveMethod::Ladder) enter(AIState::lader, PlayerAnimState::lader);
}

void AIBotMovement::HandleLinkEnd() {
    ShowPose(PlayerAnimState::idle, false);
    // Hands the pose back to ShowStride, which chooses between running and idling from the next
    // moving frame on.
    _state = AIState::run;
}

void AIBotMovement::ShowStride() {
    const bool isWalking = !Agent->IsStopped && !IsZero(Agent->Velocity());
    // A link crossed at normal speed counts as walking whatever velocity the agent reports.
    const bool isWalkingALink = _moveMethod == OffMeshLinkMoveMethod::NormalSpeed && Agent->IsOnLink();
    ShowPose(isWalking || isWalkingALink ? PlayerAnimState::run : PlayerAnimState::idle, true);
}

void AIBotMovement::ShowPose(PlayerAnimState state, bool isMoving) {
    if (!_anim) return;
    _anim->BoolState(PlayerAnimBoolState::IsGround, true);
    _anim->BoolState(PlayerAnimBoolState::IsMoving, isMoving);
    _anim->SetState(state);
}

void AiHitBox::OnTriggerEnter(Collider& other) {
    if (!_ai) return;
    const std::string& tag = other.Object().Tag();
    // A shield holds off TRAP but not TRAP_TELE. Even then Die may answer with a new shield, when
    // it is the third hit.
    if (tag == TagConst::TRAP_TELE || (tag == TagConst::TRAP && !_ai->IsShield())) _ai->Die();
}

}  // namespace hop
