#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/canvas/Interface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/CheckPoint.h"
#include "game/GameManager.h"
#include "player/PlayerController.h"
#include "playtest/Commands.h"
#include "playtest/Pilot.h"
#include "playtest/Playtest.h"

// A newcomer's hands on the way to the next checkpoint: they steer the way that the rivals take, but wander off it,
// jump too soon or too late, and stop now and then to look. What they do follows from the seed alone.

namespace hop {
namespace {

constexpr float kCornerReach = 0.9f;
constexpr float kReplanEvery = 0.5f;
/// The wandering of the heading, in degrees: how fast it comes back to the way, and how hard the hand shakes.
constexpr float kSteadying = 1.5f;
constexpr float kShake = 60;
constexpr float kMostAstray = 45;
/// Seconds that a jump comes before (positive) or after the last moment.
constexpr float kEarliest = 0.25f;
constexpr float kLatest = 0.18f;
constexpr float kPausesPerSecond = 0.08f;
constexpr float kShortestPause = 0.3f;
constexpr float kLongestPause = 1.5f;
constexpr float kKnee = 0.6f;
/// Ground this much below both ends of a leg is a gap to jump.
constexpr float kGapDepth = 1.2f;
constexpr float kGapStep = 0.5f;
constexpr float kHighestStep = 0.5f;
/// Seconds without coming nearer to where it is going, by so much, before it tries another way.
constexpr float kPatience = 4;
constexpr float kProgress = 0.3f;
constexpr float kUnreached = 1e6f;
constexpr std::array kClosers{"GuiManager.ButtonNoThankRevive",   "AdView.Close",
                              "UIRewardLevelUp.ClosePopupReward", "GuiManager.ContinueCheckPointPopup",
                              "GuiManager.ShowBoardIngame",       "UIButtonMultiTask.OnClick"};

struct Tally {
    int Seed = 0;
    int Deaths = 0;
    float Seconds = 0;
    bool Reached = false;
};

State Report(const Tally& tally) {
    return {{"seed", tally.Seed},
            {"deaths", tally.Deaths},
            {"seconds", Shortest(tally.Seconds)},
            {"reached", tally.Reached}};
}

class Clumsy {
public:
    Clumsy(Playtest& test, Line& line, Tally& tally)
        : _test(test),
          _line(line),
          _player(&Pilot::FindPlayer(line)),
          _thumbs(*_player),
          _tally(tally),
          _random(static_cast<uint64_t>(tally.Seed) * 104729 + 17) {}

    void Run(float limit) {
        GameManager* game = GameManager::Instance();
        if (!game) _line.Fail("there is no level");
        const int goal = game->_currentCheckPointIndex() + 1;
        if (goal >= game->CountCheckPoint()) _line.Fail("there is no checkpoint ahead");
        _goal = game->ListCheckPoints()[goal]->PointSpawn().Position();

        _tally = {.Seed = _tally.Seed};
        NewJump();
        for (float played = 0; played < limit; played += _test.FrameTime()) {
            if (GameManager::Instance() != game) break;
            if (game->_currentCheckPointIndex() >= goal) {
                _tally.Reached = true;
                break;
            }
            // A death lasts until the respawn; count it once.
            if (_player->IsDead() && !_wasDead) {
                ++_tally.Deaths;
                const Vector3 at = _player->Object().Position();
                Log::Info("The clumsy runner died at {:.1f} {:.1f} {:.1f}", at.x, at.y, at.z);
                _thumbs.Release();
                _corners.clear();
            }
            _wasDead = _player->IsDead();
            if (CanSteer()) {
                Steer();
            } else {
                _thumbs.Release();
                Recover();
            }
            _test.Frame();
            _tally.Seconds += _test.FrameTime();
            if (!_player) _line.Fail("the player is gone");
        }
        _thumbs.Release();
    }

private:
    bool CanSteer() const {
        return _player->IsLive() && !_player->IsDead() && !_player->IsLockControl && Time::Scale() == 1 &&
               !Time::IsHeld() && !Interface::TappableButtons("GuiManager.ShowSettings").empty();
    }

    static const char* Closer() {
        for (const char* closer : kClosers) {
            if (!Interface::TappableButtons(closer).empty()) return closer;
        }
        return nullptr;
    }

    /// Takes the offer it meets to go on: no revival, no reward, no ad.
    void Recover() {
        if (const char* closer = Closer()) Input::SendTap(Interface::TappableButtons(closer).front().Position);
    }

    void Steer() {
        const float dt = _test.FrameTime();
        _astray = std::clamp(_astray - kSteadying * _astray * dt + _random.Range(-kShake, kShake) * std::sqrt(dt),
                             -kMostAstray, kMostAstray);
        const Vector3 at = _player->Object().Position();
        const bool isGrounded = _player->IsGrounded();

        if (_pauseLeft > 0) {
            _pauseLeft -= dt;
            return _thumbs.PushStick({});
        }
        if (isGrounded && _random.Value() < kPausesPerSecond * dt) {
            _pauseLeft = _random.Range(kShortestPause, kLongestPause);
            return _thumbs.PushStick({});
        }

        _sincePlan += dt;
        if (isGrounded && (_corners.empty() || _sincePlan >= kReplanEvery)) Plan(at);
        while (_corners.size() > 1 && Length(Flat(_corners.front() - at)) < kCornerReach)
            _corners.erase(_corners.begin());
        const Vector3 aim = _corners.empty() ? _goal : _corners.front();
        // Stuck under a ledge or against a wall, a player tries another way for a while.
        const float distance = Length(aim - at);
        _sinceCloser += dt;
        if (distance < _closest - kProgress) {
            _closest = distance;
            _sinceCloser = 0;
        }
        if (_sinceCloser > kPatience) {
            _detour = _random.Range(-180.f, 180.f);
            _detourLeft = _random.Range(kShortestPause, kLongestPause);
            _closest = distance;
            _sinceCloser = 0;
        }
        if (_detourLeft > 0) _detourLeft -= dt;
        const float turn = _astray + (_detourLeft > 0 ? _detour : 0);
        const Vector3 heading = Euler(0, turn, 0) * Normalized(Flat(aim - at));
        _thumbs.PushTowards(heading);
        if (isGrounded && _isGap) Jump(at, heading, aim.y - at.y > kHighestStep);
    }

    void Plan(Vector3 at) {
        _sincePlan = 0;
        NavPath path;
        if (!Navigation::CalculatePath(at, _goal, path) || path.Corners.size() < 2) return;
        if (_corners.empty() || Length(_corners.front() - path.Corners[1]) > kCornerReach) _closest = kUnreached;
        _corners.assign(path.Corners.begin() + 1, path.Corners.end());
        _isGap = _corners.size() >= 2 && IsGapBetween(_corners[0], _corners[1]);
        _isGap |= IsGapBetween(at, _corners[0]);
    }

    /// A gap, or a step too high to walk up.
    bool IsGapBetween(Vector3 from, Vector3 to) const {
        if (to.y - from.y > kHighestStep) return true;
        const float length = Length(Flat(to - from));
        const float floor = std::min(from.y, to.y) - kGapDepth;
        for (float along = kGapStep; along < length; along += kGapStep) {
            const Vector3 spot = Lerp(from, to, along / length);
            const auto ground =
                Physics::Raycast(spot + kUp * 3.f, -kUp, 3 + spot.y - floor, _player->GroundLayers(), Triggers::Ignore);
            if (!ground) return true;
        }
        return false;
    }

    /// Presses at the ledge or the wall ahead, off by this jump's error.
    /// A wall is only jumped at on the way up; a rail on the way across is not.
    void Jump(Vector3 at, Vector3 heading, bool isClimbing) {
        if (!_player->CanJump()) return;
        const float speed = _player->Boosted(_player->MoveSpeed());
        const float runUp = speed * (_test.FrameTime() + Time::kPhysicsStep + std::max(_timing, 0.f));
        const Vector3 knee = at + kUp * kKnee;
        const LayerMask ground = _player->GroundLayers();
        const bool isAtWall = isClimbing && Physics::Raycast(knee, heading, 1, ground, Triggers::Ignore).has_value();
        const bool isAtLedge = !Physics::Raycast(knee + heading * runUp, -kUp, 2 * kKnee, ground, Triggers::Ignore);
        if (!isAtWall && !isAtLedge) return;
        if (_timing < 0 && !isAtWall) {
            _lateness += _test.FrameTime();
            if (_lateness < -_timing) return;
        }
        _thumbs.Jump();
        NewJump();
    }

    void NewJump() {
        _timing = _random.Range(-kLatest, kEarliest);
        _lateness = 0;
    }

    Playtest& _test;
    Line& _line;
    Ref<PlayerController> _player;
    Thumbs _thumbs;
    Tally& _tally;
    Random _random;
    Vector3 _goal;
    std::vector<Vector3> _corners;
    bool _isGap = false;
    bool _wasDead = false;
    float _sincePlan = 0;
    float _astray = 0;
    float _pauseLeft = 0;
    float _closest = kUnreached;
    float _sinceCloser = 0;
    float _detour = 0;
    float _detourLeft = 0;
    float _timing = 0;
    float _lateness = 0;
};

}  // namespace

void AddClumsyCommand(Playtest& test) {
    auto tally = std::make_shared<Tally>();
    test.Commands["clumsy"] = [&test, tally](Line& line) {
        tally->Seed = line.Take("seed") ? line.Integer() : static_cast<int>(Engine::Options().Seed);
        const float limit = line.Take("within") ? line.Number() : 600;
        Clumsy(test, line, *tally).Run(limit);
        std::cout << Print({{"clumsy", Report(*tally)}}) << std::endl;
    };
    test.Sections.emplace_back("clumsy", [tally] { return Report(*tally); });
}

}  // namespace hop
