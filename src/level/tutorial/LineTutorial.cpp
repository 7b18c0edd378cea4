#include "level/tutorial/LineTutorial.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/events/GameEvents.h"
#include "level/CurrentPlayer.h"
#include "player/PlayerController.h"

namespace hop {
namespace {

/// How far apart the line feels for the ground, and how high it lies on it.
constexpr float kStep = 0.5f;
constexpr int kMostSteps = 160;
constexpr float kLift = 0.12f;
/// Ground this far below both ends is the water of a gap, which the line jumps.
constexpr float kGapDepth = 1.5f;
/// A rise of more than this is climbed in a jump too.
constexpr float kHighestStep = 0.5f;
/// As high as the coins' arcs over a gap.
constexpr float kArcHeight = 1.4f;
constexpr int kArcPoints = 8;
/// Posts and trunks that the line passes by.
constexpr float kNarrowest = 1;
/// The line is laid again once the player or the target has moved this far.
constexpr float kRelayDistance = 0.3f;

void AddArc(Vector3 from, Vector3 to, std::vector<Vector3>& points) {
    const float height = kArcHeight + std::max(to.y - from.y, 0.f) * 0.5f;
    for (int i = 1; i <= kArcPoints; ++i) {
        const float t = static_cast<float>(i) / kArcPoints;
        points.push_back(Lerp(from, to, t) + kUp * (4 * height * t * (1 - t)));
    }
}

}  // namespace

void LayGuideLine(Vector3 from, Vector3 to, LayerMask ground, std::vector<Vector3>& points) {
    points.clear();
    points.push_back(from + kUp * kLift);
    const float length = Length(Flat(to - from));
    const int steps = std::clamp(ToInt(std::ceil(length / kStep)), 1, kMostSteps);
    const float top = std::max(from.y, to.y) + 3;
    const float lowest = std::min(from.y, to.y) - kGapDepth;

    Vector3 last = points.back();
    bool isOverGap = false;
    for (int i = 1; i <= steps; ++i) {
        Vector3 spot = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        if (i < steps) {
            const auto hit =
                Physics::Raycast({spot.x, top, spot.z}, -kUp, top - lowest, ground, Triggers::Ignore, kNarrowest);
            if (!hit) {
                isOverGap = true;
                continue;
            }
            spot.y = hit->Point.y;
        }
        const Vector3 point = spot + kUp * kLift;
        if (isOverGap || point.y - last.y > kHighestStep) {
            AddArc(last, point, points);
        } else {
            points.push_back(point);
        }
        last = point;
        isOverGap = false;
    }
}

void LineTutorial::Describe(Schema<LineTutorial>& schema) {
    schema.Field("_lineRenderer", &LineTutorial::_lineRenderer);
}

void LineTutorial::OnEnable() {
    Listen(&LineTutorial::OnTarget);
}

void LineTutorial::OnStart() {
    _player = CurrentPlayerObject();
    if (!_lineRenderer) return;
    _lineRenderer->SetPositionCount(2);
    // Patterns are measured in the world, so this one repeats once a unit however long the line gets.
    _lineRenderer->Material().BaseMap.Size = 1;
    if (_player) _lineRenderer->SetPosition(0, _player->Position() + kUp);
}

void LineTutorial::OnTarget(const EventLineTutorial& event) {
    _target = event.Target;
    if (!_target && _lineRenderer) _lineRenderer->Object().SetActive(false);
}

void LineTutorial::OnFrame() {
    if (!_target || !_player || !_lineRenderer) return;
    _lineRenderer->Object().SetActive(true);
    // The line ends on the ground under the target, where the player is to go.
    const Vector3 from = _player->Position();
    const Vector3 to = _target->Position() - kUp;
    if (_lineRenderer->PositionCount() > 2 && Length(from - _laidFrom) < kRelayDistance &&
        Length(to - _laidTo) < kRelayDistance)
        return;
    _laidFrom = from;
    _laidTo = to;
    const PlayerController* player = CurrentPlayer();
    LayGuideLine(from, to, player ? player->GroundLayers() : LayerMask::All(), _points);
    _lineRenderer->SetPositions(_points);
}

}  // namespace hop
