/*
 * Brings the character to a target by working the thumbs frame by frame. The public moves are
 * loops that test a condition, mostly call Steer, and then Step, which runs the frame, measures
 * the target's velocity and enforces the time limit. Steer turns the velocity from WantedVelocity
 * into a push of the stick, in a way that depends on the character's state. The target is worked
 * out anew at each use, so a moving object is followed.
 */
#include "playtest/Pilot.h"

#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "level/movers/MovingPlatform.h"
#include "player/PlayerController.h"

namespace hop {
namespace {

constexpr float kHeightTolerance = 1;
constexpr float kHoverTolerance = 0.25f;
/// The stick eases off over the distance covered in this time: just enough not to overshoot at 30 frames a second.
constexpr float kBrakingTime = 0.08f;
constexpr float kIceBrakingTime = 0.3f;
constexpr float kSlowEnoughToStop = 0.6f;
/// A jump is made once the target is within this share of its reach.
constexpr float kSafeReach = 0.8f;
// Serves as the height of a knee above the character's position, as the drop that counts as an
// edge, and as the margin for climbing down a ladder.
constexpr float kLedgeDepth = 0.6f;
constexpr float kTurnRate = 360;
constexpr float kCameraSettleTime = 0.3f;
constexpr float kVelocitySmoothing = 0.1f;

}  // namespace

PlayerController& Pilot::FindPlayer(const Line& line) {
    auto* player = Scene::FindFirst<PlayerController>(Search::All);
    if (!player) line.Fail("the scene has no player");
    return *player;
}

void Pilot::Place(Playtest& test, PlayerController& player, Vector3 at, std::optional<float> heading, float pitch) {
    player.Object().SetPosition(at);
    // Drops what belongs to the old place: the platform, whose velocity WantedVelocity counts as
    // drift, and the speed of a fall.
    player.MovingPlatForm = nullptr;
    player.ResetVerticalVelocity();
    if (!heading) return;

    // InitPos takes its pose from an object, so one is made for the call and destroyed right after
    // it.
    SceneObject& mark = SceneObject::Create("Mark");
    mark.SetPose(at, Euler(0, *heading, 0));
    player.InitPos(mark);
    mark.Destroy();
    if (pitch == 0) return;
    Thumbs thumbs(player);
    thumbs.Look(0, pitch);
    test.Frame();
}

// The order of the words is fixed, as in "@Lift 0 1 0 radius 0.5 within 10". After a name, the
// point is read only if a number follows. The radius is looked for once, before the time limit, so
// the two cannot change places.
Pilot::Pilot(Playtest& test, Line& line) : _test(test), _line(line), _player(&FindPlayer(line)), _thumbs(*_player) {
    if (line.Peek().starts_with('@')) _object = &Playtest::FindObject(line.Word().substr(1), line);
    if (!_object || ParseFloat(line.Peek())) _point = line.Point();
    if (line.Take("radius")) _radius = line.Number();
    if (line.Take("within")) _timeLeft = line.Number();
}

Vector3 Pilot::Target() const {
    // The offset turns with the object but is not scaled by it.
    return _object ? _object->Position() + _object->Rotation() * _point : _point;
}

Vector3 Pilot::Offset() const {
    return Target() - _player->Object().Position();
}

float Pilot::RunSpeed() const {
    return _player->Boosted(_player->MoveSpeed());
}

bool Pilot::IsOver() const {
    return Length(Flat(Offset())) <= _radius;
}

bool Pilot::HasArrived() const {
    const bool isFlying = _player->IsStateEqual(_player->_onJetPackState());
    // Height may be off by 1 when walking and by 0.25 when flying, or by the radius if that is
    // larger.
    const float tolerance = std::max(_radius, isFlying ? kHoverTolerance : kHeightTolerance);
    // On ice, being there is not enough while the character still slides faster than 0.6, unless
    // the radius is 1 or more.
    const bool isSkidding = _player->isOnIce && Length(Flat(_player->Controller()->Velocity())) > kSlowEnoughToStop;
    return IsOver() && std::abs(Offset().y) <= tolerance && (!isSkidding || _radius >= kHeightTolerance);
}

void Pilot::Goto() {
    while (!HasArrived()) {
        Steer();
        if (!Step()) return;
    }
}

void Pilot::Leap() {
    // Frames pass here until the character both can jump and has reason to.
    while (!_player->CanJump() || !IsTimeToJump()) {
        // Running on before it can jump again might take it over the edge.
        if (_player->CanJump()) Steer();
        if (!Step()) return;
    }

    _thumbs.Jump();
    bool isComingDown = false;
    // The character can still count as grounded just after the press, so a landing counts only
    // once it has been seen coming down.
    while (!isComingDown || !_player->IsGrounded()) {
        Steer();
        if (!Step()) return;
        // What it came down on has thrown it up again, or taken hold of it.
        if (isComingDown && (_player->VerticalVelocity() > 1 || _player->IsLockControl)) return;
        // A ladder has caught it, and Goto does the climbing.
        if (_player->IsStateEqual(_player->_onLadderState())) break;
        isComingDown |= !_player->IsGrounded() && _player->VerticalVelocity() <= 0;
        isComingDown |= _player->CanJump() && _player->VerticalVelocity() <= 0;
    }
    Goto();
}

bool Pilot::IsTimeToJump() const {
    const Vector3 offset = Offset();
    const float flightTime = _player->FlightTime(offset.y);
    // Compares the distance to where the target will be at landing with the safe reach. At a run
    // speed of 5 and a flight time of 1 s, the jump is made within 4 units.
    if (Length(Flat(offset + _targetVelocity * flightTime)) <= RunSpeed() * flightTime * kSafeReach) return true;

    // The press takes a frame to arrive, and the next chance is another frame away.
    const Vector3 heading = Normalized(Flat(offset));
    const float runUp = RunSpeed() * (_test.FrameTime() + Time::kPhysicsStep);
    const Vector3 knee = _player->Object().Position() + kUp * kLedgeDepth;
    const LayerMask ground = _player->GroundLayers();
    const bool isAtWall = Physics::Raycast(knee, heading, 1, ground, Triggers::Ignore).has_value();
    // Failing that, it jumps at a wall less than 1 ahead, or where the ground ends: the ray starts
    // 0.6 above the character's height, one run-up ahead, and finds nothing down to 0.6 below it.
    return isAtWall || !Physics::Raycast(knee + heading * runUp, -kUp, 2 * kLedgeDepth, ground, Triggers::Ignore);
}

void Pilot::Face() {
    const float left = DeltaAngle(EulerAngles(Thumbs::Heading()).y, Yaw(Offset()));
    // At 30 frames a second a frame turns at most 12 degrees, so 100 degrees take 9 frames of
    // about 11.1 each. The added 1 keeps the division below from meeting zero.
    const int frames = 1 + ToInt(std::abs(left) / (kTurnRate * _test.FrameTime()));
    for (int i = 0; i < frames; ++i) {
        _thumbs.Look(left / static_cast<float>(frames));
        if (!Step()) return;
    }
    _thumbs.Release();
    _test.Wait(kCameraSettleTime);
}

void Pilot::Meet() {
    // The distance includes height, and nothing is steered; the time limit in Step still applies.
    while (Length(Offset()) > _radius) {
        if (!Step()) return;
    }
}

void Pilot::LetPass() {
    // A trap that is near from the start ends this wait at once, and only its leaving is waited
    // for.
    while (!IsTrapNear()) {
        if (!Step()) return;
    }
    while (IsTrapNear()) {
        if (!Step()) return;
    }
}

bool Pilot::IsTrapNear() const {
    std::array<Collider*, 16> room{};
    return std::ranges::any_of(Physics::OverlapSphere(Target(), _radius, room),
                               [](const Collider* collider) { return collider->Object().Tag() == "Trap"; });
}

void Pilot::Steer() {
    const Vector3 offset = Offset();
    // On a ladder it climbs unless the target lies more than 0.6 below, so it keeps climbing when
    // level with the target.
    if (_player->IsStateEqual(_player->_onLadderState()))
        return _thumbs.PushStick({0, offset.y > -kLedgeDepth ? 1 : -1});

    const Vector3 push = ClampLength(WantedVelocity() / RunSpeed(), 1.f);
    if (_player->IsStateEqual(_player->OnSlideState())) {
        // On a slide only the sideways part of the offset, along the model's right, is steered.
        const float aside = Dot(offset, _player->ModelParent()->Right());
        return _thumbs.PushStick({std::clamp(aside, -1.f, 1.f), 0});
    }

    const bool isFlying = _player->IsStateEqual(_player->_onJetPackState());
    // The dead band is half the tolerance of HasArrived, so thrust goes on until the height is
    // well inside it. When not flying, this sets the thrust to zero.
    _thumbs.Thrust(isFlying && std::abs(offset.y) > kHoverTolerance / 2 ? (offset.y > 0 ? 1 : -1) : 0);
    // The jetpack knows no slow speed.
    _thumbs.PushTowards(isFlying && IsOver() ? Vector3() : push);
}

// Gives the velocity the controls must add to the drift of wind and platform to close in on the
// target while matching its speed. With no drift and a still target 0.2 away, that is 0.2 / 0.08 =
// 2.5; from farther off it is capped at the run speed.
Vector3 Pilot::WantedVelocity() const {
    Vector3 drift = _player->ForceEnviroment() + _player->ForceDirection;
    if (_player->MovingPlatForm) drift += _player->MovingPlatForm->Velocity;
    Vector3 way = Offset();
    // Aims short by the distance covered in 0.3 s of sliding: at a speed of 4, by 1.2.
    if (_player->isOnIce) way -= (_player->Controller()->Velocity() - drift) * kIceBrakingTime;

    // The cap grows with the relative speed because the term added below can work against the
    // closing velocity.
    const Vector3 closing = ClampLength(Flat(way) / kBrakingTime, RunSpeed() + Length(Flat(drift - _targetVelocity)));
    return closing + Flat(_targetVelocity - drift);
}

bool Pilot::Step() {
    const Vector3 before = Target();
    _test.Frame();
    // The reference is empty once the player is gone, and this has to be known before the player
    // is used below.
    if (!_player) return false;

    const Vector3 velocity = (Target() - before) / _test.FrameTime();
    // Smooths out jerks in the target's motion: at 30 frames a second, a third of the difference
    // is taken over each frame.
    _targetVelocity = Lerp(_targetVelocity, velocity, _test.FrameTime() / kVelocitySmoothing);
    _timeLeft -= _test.FrameTime();
    if (_player->IsDead()) Fail("died on the way");
    if (_timeLeft <= 0) Fail(_thumbs.AreControlsHidden() ? "found the controls hidden" : "did not arrive");
    return true;
}

void Pilot::Fail(std::string_view what) const {
    const Vector3 at = _player->Object().Position();
    const Vector3 to = Target();
    _line.Fail(Format("the player {}: at {:.2f} {:.2f} {:.2f} in {}, bound for {:.2f} {:.2f} {:.2f}", what, at.x, at.y,
                      at.z, _player->CurrentState().Name(), to.x, to.y, to.z));
}

}  // namespace hop
