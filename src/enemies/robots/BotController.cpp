/*
 * Drives a walking robot frame by frame: within `_distanceActive` of the player it runs at the one
 * its zone holds or strolls between random points of `WalkArea`, and further off it stops. Catches
 * run in the base's `Attack`, whose `_isAttack` flag holds `OnFrame` back until `ResumeWalking`
 * clears it. The animation state doubles as the mark of death, so setting it to dead ends the
 * walking too.
 */
#include "enemies/robots/BotController.h"

#include "enemies/robots/Chasing.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "level/CurrentPlayer.h"
#include "level/doors/DoorTrigger.h"
#include "player/AnimState.h"
#include "player/PlayerController.h"
#include "toolkit/Common.h"

namespace hop {

void BotController::Describe(Schema<BotController>& schema) {
    schema.Extends<Catcher>();
    schema.Field("WalkArea", &BotController::WalkArea).Required();
    // The base allows a robot without a zone, but `OnFrame` reads this one unchecked.
    schema.Field("Chasing", &BotController::_chasing).Required();
    schema.Field("_walkSpeed", &BotController::_walkSpeed);
    schema.Field("_runSpeed", &BotController::_runSpeed);
    schema.Field("_distanceRange", &BotController::_distanceRange);
    schema.Field("_distanceActive", &BotController::_distanceActive);
    schema.Operation("Die", &BotController::Die);
    schema.Operation("AttackPlayer", &BotController::AttackPlayer);
    schema.Operation("ResetAttack", &BotController::ResetAttack);
    schema.Needs<NavAgent>();
}

// One whose map section was switched off while it lay dying does not get up again.
void BotController::OnEnable() {
    if (IsDead()) Object().SetActive(false);
}

void BotController::OnStart() {
    _agent = Get<NavAgent>();
    _camera->SetActive(false);
}

void BotController::OnFrame() {
    if (_isAttack || IsDead()) return;
    const PlayerController* player = CurrentPlayer();
    // Nearness comes before the zone: a player the zone knows is not chased from further off. With
    // the default `_distanceActive` of 0 no distance is small enough, and the robot stays put.
    if (player && Distance(Object().Position(), player->Object().Position()) < _distanceActive) {
        _isMove = true;
        return _chasing->Player() ? CaculateChasing() : RandomWalk();
    }
    // The order to stop is given once, on the first frame out of range.
    if (std::exchange(_isMove, false)) _agent->SetDestination(Object().Position());
}

void BotController::CaculateChasing() {
    // The ground below the player, who may be in the middle of a jump.
    Vector3 target = _chasing->Player()->Position();
    // The ray starts half a unit up so that a player level with the floor still finds it, and it
    // ignores triggers, which are no ground. If it hits nothing, the player's own height stands.
    const auto ground =
        Physics::Raycast(target + kUp * 0.5f, -kUp, Physics::kUnlimited, LayerMask::All(), Triggers::Ignore);
    if (ground) target = ground->Point;

    // Only a complete path starts a chase. A player who cannot be fully reached leaves the robot
    // on its walk.
    canCompletePath = _agent->CalculatePath(target, _path);
    return _path.Status == NavPath::Outcome::Complete ? ChasingPlayer(target) : RandomWalk();
}

void BotController::ChasingPlayer(Vector3 target) {
    // The agent now heads for the player, so the old point is dropped and the next `RandomWalk`
    // draws a new one.
    _currentRandomPos = {};
    _agent->Speed = _runSpeed;
    AnimState().SetState(PlayerAnimState::run);
    _agent->SetDestination(target);
}

void BotController::RandomWalk() {
    if (IsZero(_currentRandomPos)) RandomPatrol();
    _agent->Speed = _walkSpeed;
    AnimState().SetState(PlayerAnimState::walk);
    _currentRandomPos.y = Object().Position().y;
    const std::vector<Vector3>& corners = _agent->Path().Corners;
    // Height is left out of the distance. With the default range of 1.5, a path end 1 unit away
    // along x and 1 along z is about 1.41 off, so a new point is drawn. Without corners there is
    // no end to measure.
    if (!corners.empty() && Length(Flat(corners.back() - Object().Position())) < _distanceRange) RandomPatrol();
}

void BotController::RandomPatrol() {
    constexpr float kReach = 2;
    _currentRandomPos = RandomNewWalkPos(WalkArea->Bounds());
    // A drawn point may lie off the mesh, so it is moved to the nearest mesh point within 2 units.
    // If there is none, the agent keeps its old destination.
    if (const auto point = Navigation::NearestPoint(_currentRandomPos, kReach)) {
        _currentRandomPos = *point;
        _agent->SetDestination(*point);
    }
}

Vector3 BotController::RandomNewWalkPos(const Bounds& bounds) const {
    Random& random = Random::Game();
    return Vector3{random.Range(bounds.Min().x, bounds.Max().x), Object().Position().y,
                   random.Range(bounds.Min().z, bounds.Max().z)};
}

void BotController::AttackPlayer() {
    // `Attack` ends at once if there is no player or a catch is already running.
    Start(Attack(CurrentPlayer()));
}

void BotController::ResetAttack() {
    constexpr float kRecovery = 0.8f;
    Start(Common::OnDelayFunc([this] { ResumeWalking(); }, kRecovery));
}

void BotController::Die() {
    if (IsDead()) return;
    if (auto* door = Get<DoorTrigger>()) door->OpenDoor();
    Start(DieAnim());
}

Routine BotController::DieAnim() {
    constexpr float kLiesFor = 3;
    AnimState().SetState(PlayerAnimState::dead);
    if (_agent) _agent->SetDestination(Object().Position());
    // Listeners hear of the death as the fall begins, not after the 3 seconds on the ground.
    OnDead.Invoke();
    co_await Seconds{kLiesFor};
    Object().SetActive(false);
}

}  // namespace hop
