#include "engine/navigation/Crowd.h"

#include "engine/navigation/Corridor.h"
#include "engine/world/Engine.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

constexpr float kFastestShove = 12;  ///< Units a second: two that appear on one spot part without a jump.
constexpr float kSidestep = 0.5f;    ///< Lets two that meet head-on slip past each other.

}  // namespace

Crowd::Crowd() {
    Engine::At(Phase::Agents).Add(nullptr, [this] { Advance(); });
}

void Crowd::Advance() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    for (NavAgent* agent : _agents) agent->Advance(seconds);
    for (size_t i = 0; i < _agents.size(); ++i) {
        for (size_t k = i + 1; k < _agents.size(); ++k) Part(*_agents[i], *_agents[k], seconds);
    }
    for (NavAgent* agent : _agents) agent->PlaceObject();
}

void Crowd::Part(NavAgent& one, NavAgent& other, float seconds) {
    if (!one.IsOnMesh() || !other.IsOnMesh() || one.IsOnLink() || other.IsOnLink()) return;
    const Vector3 between = other._corridor->Position() - one._corridor->Position();
    const float overlap = one.Radius + other.Radius - Length(Flat(between));
    if (overlap <= 0 || between.y > one.Height || -between.y > other.Height) return;

    const Vector3 away = IsZero(Flat(between)) ? kRight : Normalized(Flat(between));
    const bool isEitherWalking = one._wayToGo > 0 || other._wayToGo > 0;
    const Vector3 aside = isEitherWalking ? Cross(kUp, away) * kSidestep : Vector3();
    const Vector3 shove = (away + aside) * std::min(overlap, kFastestShove * seconds);

    // Of two walkers the one with less to go has the right of way, so that two who want one spot both get there.
    float othersShare = 0.5f;
    if (one._wayToGo > 0 && other._wayToGo > 0) othersShare = one._wayToGo <= other._wayToGo ? 1 : 0;
    one._corridor->MoveTowards(one._corridor->Position() - shove * (1 - othersShare));
    other._corridor->MoveTowards(other._corridor->Position() + shove * othersShare);
}

}  // namespace hop
