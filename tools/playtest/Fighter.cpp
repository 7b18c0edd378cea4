/*
 * Plays a fight frame by frame: each turn of the loop in Fight finds the nearest foe, refreshes
 * the remembered marks, chooses one action for the thumbs and then runs a frame. Getting out of a
 * mark comes before everything else, then closing in, then attacking. The marks must be refreshed
 * before Act, since every test of a position reads them. The loop ends with a win, or when the
 * player or the place is gone; defeat and lost time fail the script from Step.
 */
#include "playtest/Fighter.h"

#include "enemies/robots/BotController.h"
#include "enemies/waves/BattleZoom.h"
#include "engine/canvas/Interface.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/events/GameEvents.h"
#include "player/AnimState.h"
#include "player/Health.h"
#include "player/PlayerController.h"
#include "playtest/Pilot.h"

namespace hop {
namespace {

// Seconds for which a new mark is ignored, counted from its first sighting.
constexpr float kReactionTime = 0.25f;
// Seconds for which a mark is still avoided after it was last seen.
constexpr float kDangerMemory = 0.3f;
constexpr float kBerth = 0.35f;  ///< Kept from the edge of a mark.
constexpr float kReach = 1.5f;   ///< From the player to a foe's skin, for any weapon.
constexpr float kSwingTime = 0.2f;
constexpr float kStride = 0.5f;
constexpr float kStray = 4;         ///< How far out of its arena a robot may be knocked.
// The search stays below this number, so it reaches 15 strides, or 7.5 units.
constexpr int kLongestEscape = 16;  ///< In strides.
constexpr int kDirections = 16;

// Neighbouring directions are 22.5 degrees apart; index 4 is a quarter turn.
Vector3 Direction(int index) {
    return Euler(0, 360.f * static_cast<float>(index) / kDirections, 0) * kForward;
}

// A positive margin shrinks the zone and a negative one widens it. Without a zone nothing is
// inside.
bool IsInside(const Collider* zone, Vector3 point, float margin) {
    return zone && zone->Bounds().Grown(-margin).Overlaps({point + kUp, {}});
}

// A robot already in its dead state no longer counts, even if its health does not say so yet.
bool IsStanding(const Health& health) {
    const auto* robot = health.Get<BotController>();
    return !health.IsDead() && !(robot && robot->AnimState().State() == PlayerAnimState::dead);
}

}  // namespace

// The player is declared before the thumbs, and so is set by the time they are built from it.
Fighter::Fighter(Playtest& test, Line& line)
    : _test(test), _line(line), _player(&Pilot::FindPlayer(line)), _thumbs(*_player) {
    _place = &Playtest::FindObject(line.Word(), line);
    if (line.Take("within")) _timeLeft = line.Number();
    _waves = _place->Get<BaseBattleZoom>();
    if (const SceneObject* zone = _place->Find("Zone")) _zone = zone->Get<Collider>();
}

void Fighter::Fight() {
    while (_player && _place && !IsWon()) {
        const Collider* foe = NearestFoe();
        // Recorded before the loop asks IsWon again, which refuses a win until some foe has been
        // met.
        _hasMetFoe |= foe != nullptr;
        LookForDangers();
        Act(foe);
        if (EventPauseEnemies::e().IsPause) ClaimReward();
        Step();
    }
    _thumbs.Release();
    // The last swing.
    _test.WaitUntil([&] { return !_player || _player->CanJump(); }, 1);
}

Vector3 Fighter::Position() const {
    return _player->Object().Position();
}

const Collider* Fighter::NearestFoe() const {
    const Collider* nearest = nullptr;
    const auto distance = [&](const Component& foe) { return Distance(foe.Object().Position(), Position()); };
    for (const Health* health : Scene::FindAll<Health>()) {
        const SceneObject& object = health->Object();
        // Robots of a wave need not be children of the place, so they are known by their agent and
        // by standing in or near the zone.
        const bool isFromWave = _waves && object.Get<NavAgent>() && IsInside(_zone, object.Position(), -kStray);
        if (!(isFromWave || object.IsWithin(*_place)) || !IsStanding(*health)) continue;
        if (!nearest || distance(*health) < distance(*nearest)) nearest = health->Get<Collider>();
    }
    return nearest;
}

// Having no foe in sight is not enough: before the first one appears, and between waves while
// enemies remain, the fight goes on. During a pause it also goes on, so that the reward gets
// claimed.
bool Fighter::IsWon() const {
    if (!_hasMetFoe || EventPauseEnemies::e().IsPause) return false;
    return !NearestFoe() && (!_waves || _waves->RemainingEnemies() <= 0);
}

void Fighter::LookForDangers() {
    for (MeshRenderer* mark : Scene::FindAll<MeshRenderer>()) {
        if (mark->Object().Name() != "DangerArea") continue;
        auto known = std::ranges::find(_dangers, mark, [](const Danger& danger) { return danger.Mark.Get(); });
        // A known mark keeps its first sighting while the rest is refreshed; otherwise the
        // reaction time would start over each frame and the mark would never count as dangerous.
        const float firstSeen = known == _dangers.end() ? Time::Now() : known->FirstSeen;
        if (known == _dangers.end()) known = _dangers.emplace(known);
        *known = {mark,       mark->Object().Position(), mark->Object().Rotation(), mark->Form().Size, firstSeen,
                  Time::Now()};
    }
    std::erase_if(_dangers, [](const Danger& danger) { return Time::Now() - danger.LastSeen > kDangerMemory; });
}

bool Fighter::IsDangerous(Vector3 point) const {
    return std::ranges::any_of(_dangers, [&](const Danger& danger) {
        // Turned into the mark's own axes, the gap is negative inside it. For a mark 2 wide, a
        // point 1.2 from the centre has a gap of 0.2 and is too close; at 1.4 the gap is 0.4,
        // which is clear.
        const Vector3 gap = glm::abs(Inverse(danger.Rotation) * (point - danger.Center)) - danger.Size / 2.f;
        return Time::Now() - danger.FirstSeen >= kReactionTime && gap.x < kBerth && gap.z < kBerth && gap.y < 3;
    });
}

bool Fighter::CanStand(Vector3 point) const {
    constexpr float kGirth = 0.3f;
    // Binds only a player who is already inside, so that one outside can still walk in.
    if (!_waves && IsInside(_zone, Position(), kBerth) && !IsInside(_zone, point, kBerth)) return false;
    const LayerMask solid = _player->GroundLayers();
    // The ray finds ground from one unit above the point to one below. The sphere then needs free
    // space between 0.5 and 1.1 above it, so low steps do not block.
    return Physics::Raycast(point + kUp, -kUp, 2, solid, Triggers::Ignore) &&
           !Physics::CheckSphere(point + kUp * 0.8f, kGirth, solid, Triggers::Ignore);
}

Vector3 Fighter::WayOut() const {
    Vector3 way;
    int shortest = kLongestEscape;
    for (int i = 0; i < kDirections; ++i) {
        // Each direction is tried only for fewer strides than the best so far: after a way of 4,
        // later ones get 3. Lost footing ends a direction, while danger only means going further.
        for (int strides = 1; strides < shortest; ++strides) {
            const Vector3 point = Position() + Direction(i) * (kStride * static_cast<float>(strides));
            if (!CanStand(point)) break;
            if (IsDangerous(point)) continue;
            way = Direction(i);
            shortest = strides;
        }
    }
    return way;
}

Vector3 Fighter::WayTo(Vector3 goal) const {
    const Vector3 straight = Normalized(Flat(goal - Position()));
    // Tries the straight way first, then wider turns to either side. All stay under 90 degrees, so
    // each still leads partly towards the goal.
    for (const float turn : {0.f, 25.f, -25.f, 50.f, -50.f, 75.f, -75.f}) {
        const Vector3 way = Euler(0, turn, 0) * straight;
        const Vector3 point = Position() + way * kStride;
        if (CanStand(point) && !IsDangerous(point)) return way;
    }
    return {};
}

void Fighter::ClaimReward() {
    for (const char* operation : {"UIRewardLevelUp.ClosePopupReward", "AdView.Close"}) {
        const auto buttons = Interface::TappableButtons(operation);
        if (!buttons.empty()) Input::SendTap(buttons.front().Position);
    }
}

void Fighter::Act(const Collider* foe) {
    if (IsDangerous(Position())) return _thumbs.PushTowards(WayOut());
    if (!foe && (!_waves || EventPauseEnemies::e().IsPause)) return _thumbs.PushTowards({});
    if (!foe) {
        // An arena's pad is in its middle, which is also the best place to wait.
        const Vector3 middle = _place->Position();
        return _thumbs.PushTowards(Length(Flat(middle - Position())) > kStride ? WayTo(middle) : Vector3());
    }

    const auto* agent = foe->Get<NavAgent>();
    const Vector3 at = foe->Object().Position();
    const Vector3 soon = at + (agent ? agent->Velocity() * kSwingTime : Vector3());
    // Measured to where the foe will be after the swing time, less its half width. A foe 2.4 away
    // that approaches at 2 per second, with a half width of 0.4, comes to 1.6, so the player still
    // walks.
    if (Length(Flat(soon - Position())) - foe->Bounds().Extents.x > kReach) return _thumbs.PushTowards(WayTo(at));
    _thumbs.PushTowards({});
    _thumbs.Attack();
}

void Fighter::Step() {
    _test.Frame();
    _timeLeft -= _test.FrameTime();
    // A player that is gone ends the loop in Fight without a failure.
    if (!_player || (!_player->IsDead() && _timeLeft > 0)) return;
    const char* what = _player->IsDead() ? "was beaten" : _hasMetFoe ? "did not win in time" : "found nobody to fight";
    const Vector3 at = Position();
    _line.Fail(Format("the player {}: at {:.2f} {:.2f} {:.2f}", what, at.x, at.y, at.z));
}

}  // namespace hop
