/*
 * Steers an object along its corridor. In each frame Crowd calls Advance on the agents, parts
 * those that overlap and then calls PlaceObject, so the corridor moves first and the object
 * follows. Advance takes in what others did to the object before it walks or crosses a link. While
 * a link is set, the corridor already stands at the far end and the object is still on its way
 * there.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/base/PerRun.h"
#include "engine/navigation/Corridor.h"
#include "engine/navigation/Crowd.h"

namespace hop {
namespace {

constexpr float kArrived = 0.01f;
constexpr float kAtLink = 0.2f;
constexpr float kAtCorner = 0.02f;  ///< Detour stops reporting a corner at half this distance.
constexpr float kLongestShove = 3;  ///< Moved further than this at once, it has been put somewhere else.

}  // namespace

void NavAgent::Describe(Schema<NavAgent>& schema) {
    schema.Field("speed", &NavAgent::Speed);
    schema.Field("acceleration", &NavAgent::Acceleration);
    schema.Field("angularSpeed", &NavAgent::AngularSpeed);
    schema.Field("stoppingDistance", &NavAgent::StoppingDistance);
    schema.Field("radius", &NavAgent::Radius);
    schema.Field("height", &NavAgent::Height);
    schema.Field("baseOffset", &NavAgent::BaseOffset);
    schema.Field("autoTraverseLinks", &NavAgent::AutoTraverseLinks);
}

NavAgent::NavAgent() : _corridor(std::make_unique<Corridor>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
    Settle(Object().Position());
    PerRun<Crowd>().Add(*this);
}

void NavAgent::OnDisable() {
    PerRun<Crowd>().Remove(*this);
    // Leaving comes first, so that ResetPath finds the agent off the mesh and does not touch the
    // corridor.
    _corridor->Leave();
    _link.reset();
    ResetPath();
}

bool NavAgent::SetDestination(Vector3 target) {
    if (!IsLive()) return false;
    // The plan must start from where the object is now, not where the last frame left it. This may
    // also place the agent anew, so IsOnMesh is asked only afterwards.
    NoticeDisplacement();
    return IsOnMesh() && _corridor->Plan(target, _path);
}

Vector3 NavAgent::Destination() const {
    return HasPath() ? _path.Corners.back() : Object().Position();
}

void NavAgent::ResetPath() {
    _path.Status = NavPath::Outcome::Invalid;
    _path.Corners.clear();
    _velocity = {};
    if (IsOnMesh()) _corridor->DropPlan();
}

bool NavAgent::CalculatePath(Vector3 target, NavPath& path) const {
    return Navigation::CalculatePath(Object().Position() - kUp * BaseOffset, target, path);
}

float NavAgent::RemainingDistance() const {
    if (!HasPath() || !IsOnMesh()) return 0;
    const Corridor::Leg leg = _corridor->Ahead();
    const float onLink = _link ? Distance(Object().Position(), NextPosition()) : 0;
    // Ahead reads no further than the next link or eight corners. The rest counts as a straight,
    // flat line to the target, so bends there are left out: 2 on the link, 7 ahead and 5 beyond
    // give 14.
    return onLink + leg.Length + Length(Flat(_corridor->Target() - leg.End));
}

bool NavAgent::Warp(Vector3 position) {
    const bool isOnMesh = Settle(position);
    Object().SetPosition(isOnMesh ? NextPosition() : position);
    // Settle noted the place before the move. Without this, the next NoticeDisplacement would take
    // the warp for a push by someone else.
    _leftAt = Object().Position();
    return isOnMesh;
}

bool NavAgent::IsOnMesh() const {
    return _corridor->IsPlaced();
}

Vector3 NavAgent::NextPosition() const {
    return IsOnMesh() ? _corridor->Position() + kUp * BaseOffset : Object().Position();
}

void NavAgent::SetNextPosition(Vector3 position) {
    // On a link the corridor waits at the far end, and moving it would shift the place where the
    // crossing ends.
    if (IsOnMesh() && !_link) _corridor->MoveTowards(position - kUp * BaseOffset);
}

void NavAgent::CompleteLink() {
    // The link has to go first, since PlaceObject does nothing while there is one.
    _link.reset();
    PlaceObject();
}

bool NavAgent::Settle(Vector3 position) {
    _link.reset();
    ResetPath();
    _leftAt = Object().Position();
    return _corridor->Place(position - kUp * BaseOffset);
}

// Compares the object with where the agent left it. Two units off, the corridor slides after it
// and the path stays; five units off, the agent settles there and loses its path. On a link or
// without UpdatePosition others may move the object freely, so that counts as no displacement. An
// agent off the mesh tries to settle again at each call.
void NavAgent::NoticeDisplacement() {
    const Vector3 position = Object().Position();
    const float displacement = UpdatePosition && !_link ? Distance(position, _leftAt) : 0;
    if (!IsOnMesh() || displacement > kLongestShove) {
        Settle(position);
    } else if (displacement > 0) {
        SetNextPosition(position);
        _leftAt = position;
    }
}

void NavAgent::Advance(float seconds) {
    NoticeDisplacement();
    // Crowd reads a value above 0 as walking, so only a Walk that really moves sets it again.
    _wayToGo = 0;
    if (IsStopped || !(HasPath() || _link)) {
        _velocity = {};
    } else if (_link) {
        Cross(seconds);
    } else {
        Walk(seconds);
    }
    if (!UpdateRotation || IsZero(Flat(_velocity))) return;
    Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(Flat(_velocity)), AngularSpeed * seconds));
}

void NavAgent::Walk(float seconds) {
    const Corridor::Leg leg = _corridor->Ahead();
    // A link is entered a little before its start: with 0.15 to go, 0.15 - 0.2 is below kArrived.
    // Enter then takes the corridor across, and the object follows in Cross from the next frame.
    const float left = leg.Length - (leg.Link ? kAtLink : StoppingDistance);
    if (left < kArrived) {
        if (leg.Link) _link = _corridor->Enter(leg.Link);
        _velocity = {};
        return;
    }
    _wayToGo = left;
    // Speed builds on the last frame's velocity: 3 units a second becomes 3.4 after 0.02 seconds
    // at an acceleration of 20, and 3.5 at most by default. There is no braking before the end.
    // The inner max keeps clamp's bounds in order when Speed is negative.
    const float pace = std::clamp(Length(_velocity) + Acceleration * seconds, 0.f, std::max(Speed, 0.f));
    const Vector3 position = _corridor->Position();
    const Vector3 toCorner = Flat(leg.Corner - position);
    _velocity = Normalized(toCorner) * pace;
    const float stride = std::min(pace * seconds, left);
    // A step that would end just short of the corner also turns it: a stride of 0.07 with 0.08 to
    // go does, as 0.07 + 0.02 is more. Otherwise Detour could stop reporting the corner before it
    // was turned.
    if (stride + kAtCorner >= Length(toCorner)) return _corridor->TurnCorner(leg);
    _corridor->MoveTowards(position + Normalized(toCorner) * stride);
}

void NavAgent::Cross(float seconds) {
    _velocity = {};
    if (!AutoTraverseLinks) return;
    const Vector3 position = Object().Position();
    const Vector3 reached = MoveTowards(position, NextPosition(), Speed * seconds);
    // Walk starts from the length of this velocity, so the agent leaves the link at full speed.
    _velocity = Normalized(NextPosition() - position) * Speed;
    Object().SetPosition(reached);
    // The comparison is exact, so the link is completed only when MoveTowards returns the target
    // itself.
    if (reached == NextPosition()) CompleteLink();
}

void NavAgent::PlaceObject() {
    if (!UpdatePosition || !IsOnMesh() || _link) return;
    if (Object().Position() != NextPosition()) Object().SetPosition(NextPosition());
    // Noted after the agent's own move, so that only moves by others show up as displacement.
    _leftAt = Object().Position();
}

}  // namespace hop
