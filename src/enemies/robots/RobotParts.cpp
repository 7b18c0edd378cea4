/*
 * Holds the separate parts a robot is fitted with: a timed blast, a thrower of such blasts, a
 * weapon armed for each swing, a count of hits and a link between agent and animator. Two of them
 * lean on `BotController`: its zone tells `BotAttack` when to throw, and `BotDamageCount` calls
 * its `Die` when no hits are left.
 */
#include "enemies/robots/RobotParts.h"

#include "enemies/robots/BotController.h"
#include "enemies/robots/Chasing.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Colliders.h"
#include "level/CurrentPlayer.h"
#include "player/PlayerController.h"
#include "toolkit/Common.h"

namespace hop {

void ExplosionSkill::Describe(Schema<ExplosionSkill>& schema) {
    schema.Field("_rangeWarning", &ExplosionSkill::_rangeWarning).Required();
    schema.Field("_rangeAttack", &ExplosionSkill::_rangeAttack).Required();
    schema.Field("_delayAttack", &ExplosionSkill::_delayAttack).Within(0);
}

// Each switching on starts again from the warning, which lets a recycled blast be used like a new
// one.
void ExplosionSkill::OnEnable() {
    ShowBlast(false);
    Start(Common::OnDelayFunc([this] { ShowBlast(true); }, _delayAttack));
}

void ExplosionSkill::ShowBlast(bool isBlast) {
    _rangeWarning->SetActive(!isBlast);
    _rangeAttack->SetActive(isBlast);
}

void BotAttack::Describe(Schema<BotAttack>& schema) {
    schema.Field("_poolerSkill", &BotAttack::_poolerSkill).Required();
    schema.Field("_delayUseSkill", &BotAttack::_delayUseSkill).Within(0);
}

void BotAttack::OnStart() {
    _botController = Get<BotController>();
}

void BotAttack::OnFrame() {
    if (!_botController || !_botController->Zone()->Player() || !CurrentPlayer()) return;
    // Time adds up only while the zone holds a player, and is kept when they leave. With a delay
    // of 2 and frames of 0.5 seconds, four frames fill the timer and the fifth throws. The first
    // throw waits as long as the later ones.
    if (_delayAttack < _delayUseSkill) {
        _delayAttack += Time::Delta();
        return;
    }
    _delayAttack = 0;
    SceneObject& skill = _poolerSkill.SpawnRecycle().Object();
    // The place is set before the switching on, which starts the warning. The blast then stays
    // where the player stood, so they can walk out of it during the warning.
    skill.SetPosition(CurrentPlayer()->Object().Position());
    skill.SetActive(true);
}

void BotEventAttack::Describe(Schema<BotEventAttack>& schema) {
    schema.Field("Weapon", &BotEventAttack::Weapon).Required();
    schema.Operation("Attack", &BotEventAttack::Attack);
    // The box is looked up once here, and a weapon without one is refused, so `Attack` can use
    // `_hitBox` without a test.
    schema.Check([](BotEventAttack& attack, const Value& value) {
        attack._hitBox = attack.Weapon->Get<BoxCollider>();
        if (!attack._hitBox) value.Fail("the weapon needs a BoxCollider");
    });
}

void BotEventAttack::Disarm() {
    if (_hitBox) _hitBox->SetEnabled(false);
}

// The box can hit for 0.8 seconds. `OnDisable` disarms as well, so a robot switched off in
// mid-swing does not keep a live weapon.
void BotEventAttack::Attack() {
    constexpr float kSwingTime = 0.8f;
    _hitBox->SetEnabled(true);
    Start(Common::OnDelayFunc([this] { Disarm(); }, kSwingTime));
}

void BotDamageCount::Describe(Schema<BotDamageCount>& schema) {
    schema.Field("_attackCount", &BotDamageCount::_attackCount);
    schema.Field("FillHp", &BotDamageCount::FillHp).Required();
    schema.Operation("TakeDamage", &BotDamageCount::TakeDamage);
    schema.Needs<BotController>();
}

void BotDamageCount::OnCreate() {
    _botController = Get<BotController>();
    _hitsLeft = _attackCount;
}

void BotDamageCount::TakeDamage() {
    // The count stops at 0, so the bar never gets a negative width. With an `_attackCount` of 4,
    // the first hit leaves 3 and a bar of 0.75. Hits after the last call `Die` again, which
    // returns for a dead robot.
    _hitsLeft = std::max(_hitsLeft - 1, 0);
    if (_hitsLeft == 0 && _botController) _botController->Die();
    FillHp->SetLocalScale({Ratio(_hitsLeft, _attackCount), 1, 1});
}

void PimAnimationSynchronizer::Describe(Schema<PimAnimationSynchronizer>& schema) {
    using Self = PimAnimationSynchronizer;
    schema.Field("m_UseRootMotion", &Self::m_UseRootMotion);
    schema.Field("m_StoppingDistance", &Self::m_StoppingDistance);
    schema.Field("m_ForwardParameterMultiplier", &Self::m_ForwardParameterMultiplier);
    schema.Field("m_ForwardDampingTime", &Self::m_ForwardDampingTime);
    schema.Operation("SetForwardMultiplier", &Self::SetForwardMultiplier);
    schema.Needs<Animator>();
}

void PimAnimationSynchronizer::OnCreate() {
    m_Animator = Get<Animator>();
    _agent = Object().GetInParents<NavAgent>();
    // With no agent above it, the component turns itself off, because `OnFrame` uses `_agent`
    // unchecked.
    if (!_agent) return SetEnabled(false);
    _agent->StoppingDistance = m_StoppingDistance;
    // Just one side leads. With root motion the animation moves the object and the agent is told
    // the new place; without it the agent moves and `OnFrame` copies its position.
    _agent->UpdatePosition = !m_UseRootMotion;
    m_Animator->OnRootMotion(Guard([this](Vector3 travel) {
        if (!m_UseRootMotion) return;
        Object().SetPosition(Object().Position() + travel);
        _agent->SetNextPosition(Object().Position());
    }));
}

void PimAnimationSynchronizer::OnFrame() {
    // The velocity is turned into the model's own axes, so z is the share of travel that goes
    // forward: 1 straight ahead, 0 sideways, -1 backwards. Normalizing takes the speed out, and
    // the multiplier then scales the result.
    const Vector3 heading = Normalized(Flat(Inverse(Object().Rotation()) * _agent->Velocity()));
    m_Animator->SetFloat("Forward", heading.z * m_ForwardParameterMultiplier, m_ForwardDampingTime, Time::Delta());
    if (!m_UseRootMotion) Object().SetPosition(_agent->NextPosition());
}

}  // namespace hop
