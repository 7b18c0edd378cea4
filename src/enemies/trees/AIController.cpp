/*
 * Feeds an enemy's behaviour tree and ticks it at intervals. The tree gets the target, patrol
 * points and pause through functions bound in `OnCreate`, so it reads the values of the moment.
 * `OnEnable` clears what an earlier life left behind, and `OnStart` finds the model's animator and
 * the weapon holder. The target itself is kept by `ChasingEnemies`, which is reset when the weapon
 * reports a kill. A separate component below keeps a skill flag up for a set time.
 */
#include "enemies/trees/AIController.h"

#include "enemies/Placement.h"
#include "enemies/trees/AIWeapon.h"
#include "enemies/trees/ChasingEnemies.h"
#include "engine/animation/Animator.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/navigation/NavAgent.h"
#include "game/events/GameEvents.h"
#include "toolkit/Common.h"
#include "toolkit/Countdown.h"

namespace hop {

void AIController::Describe(Schema<AIController>& schema) {
    schema.Field("_chasing", &AIController::_chasing);
    schema.Field("_arrPointPatrol", &AIController::Patrol);
    schema.Field("_isAutoResetChasingInActive", &AIController::_isAutoResetChasingInActive);
    schema.Field("_isRandomPointPatrol", &AIController::_isRandomPointPatrol);
    schema.Field("_rangePatrol", &AIController::_rangePatrol);
    schema.Field("_isUpdateTick", &AIController::_isUpdateTick);
    schema.Field("_tickTime", &AIController::_tickTime);
    schema.Operation("Knockback", &AIController::Knockback);
    schema.Operation("ResetBehavior", &AIController::ResetBehavior);
    schema.Operation("CheckOnNavmesh", &AIController::CheckOnNavmesh);
    schema.Needs<BehaviorTree>();
}

void AIController::OnCreate() {
    _behaviorTree = Get<BehaviorTree>();
    _behaviorTree->Bind("Target", [this] { return TreeVariable{Ref(Target())}; });
    _behaviorTree->Bind("Patrol", [this] { return TreeVariable{TreeVariable::Objects(Patrol)}; });
    _behaviorTree->Bind("PointInit", [this] { return TreeVariable{PointInit}; });
    _behaviorTree->Bind("IsPause", [this] { return TreeVariable{IsPause}; });
}

void AIController::OnEnable() {
    // Long enough for a spawner to have put the enemy in its place.
    constexpr float kPatrolDelay = 0.3f;
    // An enemy switched on during a pause was not listening when the pause began, so it reads the
    // state first.
    IsPause = EventPauseEnemies::e().IsPause;
    if (_isAutoResetChasingInActive && _chasing) _chasing->Reset();
    // No blow of its last life, taken or dealt, carries over into this one.
    ResetBehavior();
    _behaviorTree->SetVariable("IsKnockedBack", {false});
    Listen(&AIController::OnPause);
    Start(Common::OnDelayFunc([this] { DrawPatrolPoints(); }, kPatrolDelay));
}

void AIController::OnStart() {
    if (const SceneObject* model = _behaviorTree->Variable<Ref<SceneObject>>("Animator"))
        _anim = model->Get<Animator>();
    // The holder is optional. Its kill report is tied to `ActionKill` here, which lets go of the
    // victim.
    _aiHandleWeapon = Get<AIHandleWeapon>();
    if (_aiHandleWeapon) _aiHandleWeapon->ActionKill = Guard([this] { ActionKill(); });
}

void AIController::OnFrame() {
    // Without `_isUpdateTick` this class never ticks the tree. The default `_tickTime` of 0.2
    // gives about five ticks a second. The countdown also runs during a pause, where only the tick
    // itself is left out.
    if (!_isUpdateTick || !CountDown(_delayTick)) return;
    _delayTick = _tickTime;
    if (!IsPause) _behaviorTree->Tick();
}

void AIController::OnPause(const EventPauseEnemies& event) {
    IsPause = event.IsPause;
}

void AIController::DrawPatrolPoints() {
    if (!_isRandomPointPatrol) return;
    // Two points are made only if none were given. They stay in `Patrol`, so later switchings on
    // move the same two instead of making more.
    if (Patrol.empty()) {
        for (int i = 0; i < 2; ++i) Patrol.emplace_back(&SceneObject::Create(Format("PointPatrol_{}", i)));
    }
    for (SceneObject* point : Patrol) {
        // Points are scattered level around where the enemy stands now, given ones included. With
        // a range of 2, a sample of (0.5, 0.7, -0.5) moves the point by (1, 0, -1).
        point->SetPosition(Object().Position() + Flat(Random::Game().InsideUnitSphere()) * _rangePatrol);
    }
    PointInit = Patrol.front();
}

void AIController::SetChasing(ChasingEnemies* chasing) {
    _chasing = chasing;
}

SceneObject* AIController::Target() const {
    return _chasing ? _chasing->Target.Get() : nullptr;
}

void AIController::SetTarget(SceneObject* target) {
    if (_chasing) _chasing->Target = target;
}

// Emptying the zone takes the victim away as a target. Others still inside are forgotten too, and
// count again once they enter anew.
void AIController::ActionKill() {
    if (_chasing) _chasing->Reset();
}

// Nothing is moved here: the direction and the flag are left in the tree for its own nodes to act
// on.
void AIController::Knockback(Vector3 direction) {
    if (_anim) _anim->SetTrigger("Hit");
    if (!_behaviorTree) return;
    _behaviorTree->SetVariable("KnockbackDirection", {direction});
    _behaviorTree->SetVariable("IsKnockedBack", {true});
}

void AIController::ResetBehavior() {
    // Until `OnStart` has found the holder there is no blow to call off, as when `OnEnable` runs
    // first.
    if (_aiHandleWeapon) _aiHandleWeapon->ForceStop();
}

void AIController::CheckOnNavmesh() {
    const auto* agent = Get<NavAgent>();
    // The log tells where the enemy stood before the move. If no place is found, `NearPoint` keeps
    // its last value.
    Log::Info("{}", agent && agent->IsOnMesh() ? "True" : "False");
    NearPoint = PlaceOnMesh(Object(), Object().Position()).value_or(NearPoint);
}

void AISkillManager::Describe(Schema<AISkillManager>& schema) {
    schema.Field("_skillTime", &AISkillManager::_skillTime);
    schema.Operation("UseSkill", &AISkillManager::UseSkill);
}

void AISkillManager::OnCreate() {
    if (auto* tree = Get<BehaviorTree>()) tree->Bind("IsSkillActive", [this] { return TreeVariable{IsSkillActive}; });
}

// A use while the skill is active starts the full time again; it does not add to what is left.
void AISkillManager::UseSkill() {
    IsSkillActive = true;
    _skillCooldown = _skillTime;
}

void AISkillManager::OnFrame() {
    // The flag is tested first, so the countdown runs only while a skill is active.
    if (IsSkillActive && CountDown(_skillCooldown)) IsSkillActive = false;
}

}  // namespace hop
