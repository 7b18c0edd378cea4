/*
 * Rolls a ball in a straight line, grows it on what it eats, and bursts it on a target.
 * SetDestination starts the motion, OnFrame carries it on, and the ball ends by switching itself
 * off, after its life or on a burst. Enabling it again goes through ResetBall.
 */
#include "level/breakables/Snowball.h"

#include "level/Spawners.h"
#include "player/Health.h"
#include "toolkit/Switching.h"
#include "toolkit/sound/SoundEvents.h"

namespace hop {

void Snowball::Describe(Schema<Snowball>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_damage", &Snowball::_damage);
    schema.Field("_eatMask", &Snowball::_eatMask);
    schema.Field("_speed", &Snowball::_speed);
    schema.Field("_scaleValue", &Snowball::_scaleValue);
    schema.Field("_vfx", &Snowball::_vfx);
    schema.Field("_explosion", &Snowball::_explosion);
    schema.Field("_maxScale", &Snowball::_maxScale);
    schema.Field("_timeLife", &Snowball::_timeLife).Within(0);
}

// Leaves the scale alone, so a ball that has grown keeps its size through a reset.
void Snowball::ResetBall() {
    _lifeTime = 0;
    _isMove = false;
    _direction = {};
    SetActive(_vfx, false);
}

void Snowball::SetDestination(Vector3 direction) {
    _lifeTime = 0;
    _isMove = true;
    _direction = direction;
    SetActive(_vfx, true);
}

void Snowball::OnFrame() {
    if (!_isMove) return;
    Object().SetPosition(Object().Position() + _direction * _speed * Time::Delta());
    // Life is counted while the ball rolls, not while it rests, because OnFrame returns early
    // until SetDestination is called.
    if (_lifeTime >= _timeLife) {
        Object().SetActive(false);
    } else {
        _lifeTime += Time::Delta();
    }
}

void Snowball::OnTriggerEnter(Collider& other) {
    // Eating comes first, so something on both masks makes the ball grow before the damage is
    // worked out.
    if (IsOnLayers(other, _eatMask)) Eat(ObjectOf(other));
    if (IsTarget(other)) BurstOn(ObjectOf(other));
}

void Snowball::Eat(SceneObject& food) {
    food.SetActive(false);
    EventPlaySound::Trigger(SoundName::Bounce, false);
    const Vector3 grown = Object().LocalScale() + _scaleValue;
    // The growth is added to each axis, but x alone is compared. With a limit of 150, a ball at
    // 149 that grows by 2 reaches 151 and is set to 150 on all axes.
    Object().SetLocalScale(grown.x >= _maxScale ? Vector3(_maxScale) : grown);
}

void Snowball::BurstOn(SceneObject& target) {
    // A _damage of 2 at scale 3 deals 6. A target without Health still bursts the ball.
    if (auto* health = target.Get<Health>()) health->TakeDamage(_damage * Object().LocalScale().x, Object().Forward());
    ShowEffect(_explosion, Object().Position());
    Object().SetActive(false);
}

}  // namespace hop
