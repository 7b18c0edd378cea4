/*
 * Runs a routine that watches for its agent to step onto an off-mesh link, then moves the object
 * across in place of the agent. StartLink looks up the method for the link's area, and Cross hands
 * the move to Walk, Travel or Climb, which shift the object a step per frame. Both events fire
 * around the crossing, and only CompleteLink gives control back to the agent.
 */
#include "enemies/bots/AgentLinkMover.h"

namespace hop {

using enum OffMeshLinkMoveMethod;

void AgentLinkMover::LinkTraversalConfiguration::Describe(Schema<LinkTraversalConfiguration>& schema) {
    schema.Field("MoveMethod", &LinkTraversalConfiguration::MoveMethod);
    schema.Field("AreaType", &LinkTraversalConfiguration::AreaType);
}

void AgentLinkMover::Describe(Schema<AgentLinkMover>& schema) {
    schema.Field("DefaultMoveMethod", &AgentLinkMover::DefaultMoveMethod);
    schema.Field("Curve", &AgentLinkMover::Curve);
    schema.Field("ParabolaHeight", &AgentLinkMover::ParabolaHeight);
    schema.Field("AgentLinkTraversalTypes", &AgentLinkMover::AgentLinkTraversalTypes);
    schema.Needs<NavAgent>();
}

// Stopping first keeps two watching loops from moving the same object.
void AgentLinkMover::Respawn() {
    Stop();
    Start(StartLink());
}

// An area without an entry falls back to DefaultMoveMethod.
OffMeshLinkMoveMethod AgentLinkMover::MethodFor(int area) const {
    const auto entry = std::ranges::find(AgentLinkTraversalTypes, area, &LinkTraversalConfiguration::AreaType);
    return entry == AgentLinkTraversalTypes.end() ? DefaultMoveMethod : entry->MoveMethod;
}

Routine AgentLinkMover::StartLink() {
    constexpr float kLandingTime = 0.15f;
    // Otherwise the agent would cross links by itself, in competition with this routine.
    Agent->AutoTraverseLinks = false;
    while (true) {
        if (Agent->IsOnLink()) {
            const NavCrossing link = *Agent->CurrentLink();
            const OffMeshLinkMoveMethod method = MethodFor(link.Area);
            OnLinkStart.Invoke(method);
            co_await Cross(method, link);
            OnLinkEnd.Invoke(method);
            // The agent is held on the link a moment longer after a jump, when listeners of
            // OnLinkEnd have already been told.
            if (method == Parabola) co_await Seconds{kLandingTime};
            Agent->CompleteLink();
        }
        co_await NextFrame{};
    }
}

Routine AgentLinkMover::Cross(OffMeshLinkMoveMethod method, NavCrossing link) {
    constexpr float kLongestJump = 1;
    // The link's ends lie on the mesh, while the object stands BaseOffset above it.
    const Vector3 target = link.End + kUp * Agent->BaseOffset;
    const float duration = Ratio(Distance(link.Start, link.End), Agent->Speed);
    switch (method) {
        // Nothing moves here, so the change of place is left to CompleteLink.
        case Teleport: break;
        case NormalSpeed: co_await Walk(target, Agent->StoppingDistance); break;
        // With a speed of 4, a link 12 long would take 3 seconds, but the jump is cut to 1.
        case Parabola: co_await Travel(target, std::min(duration, kLongestJump), method); break;
        // The full name is needed because plain Curve means the member here.
        case OffMeshLinkMoveMethod::Curve: co_await Travel(target, duration, method); break;
        case Ladder: co_await Climb(link); break;
    }
}

Routine AgentLinkMover::Walk(Vector3 target, float tolerance) {
    while (Distance(Object().Position(), target) > tolerance) {
        Object().SetPosition(MoveTowards(Object().Position(), target, Agent->Speed * Time::Delta()));
        co_await NextFrame{};
    }
}

Routine AgentLinkMover::Travel(Vector3 target, float duration, OffMeshLinkMoveMethod method) {
    const Vector3 start = Object().Position();
    // A duration of zero skips the loop, and so the division by it.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float t = elapsed / duration;
        // The parabola peaks halfway: at t = 0.5 a ParabolaHeight of 8 lifts by 8 * 0.25 = 2.
        const float lift = method == Parabola ? ParabolaHeight * (t - t * t) : method == Ladder ? 0 : Curve.Evaluate(t);
        Object().SetPosition(Lerp(start, target, t) + kUp * lift);
        co_await NextFrame{};
    }
    // A climb ends exactly at the top or the foot; a jump lands with its link's completion.
    if (method == Ladder) Object().SetPosition(target);
}

Routine AgentLinkMover::Climb(NavCrossing link) {
    constexpr float kAtTheLadder = 0.01f;
    constexpr float kTurnsPerSecond = 4;
    // The agent must not write position or rotation while the climb sets them.
    Agent->UpdatePosition = false;
    Agent->UpdateRotation = false;

    const bool isUp = link.End.y > link.Start.y;
    const Vector3 foot = isUp ? link.Start : link.End;
    const Vector3 top = isUp ? link.End : link.Start;
    // Reaches the line above or below the foot at the starting height, so that the climb itself is
    // purely vertical.
    co_await Walk(Vector3(foot.x, link.Start.y, foot.z), kAtTheLadder);

    const Quaternion before = Object().Rotation();
    // Taken from foot to top in both directions, so the climber faces the ladder on the way down
    // too.
    const Quaternion facing = LookRotation(Flat(top - foot));
    // Four turns' worth per second makes the turn last a quarter of a second.
    for (float turned = 0; turned < 1; turned += Time::Delta() * kTurnsPerSecond) {
        Object().SetRotation(Slerp(before, facing, turned));
        co_await NextFrame{};
    }
    // The loop ends before a share of 1 is applied, so the last bit is set here.
    Object().SetRotation(facing);

    co_await Travel(Vector3(foot.x, link.End.y, foot.z), Ratio(top.y - foot.y, Agent->Speed), Ladder);
    Agent->UpdatePosition = true;
    Agent->UpdateRotation = true;
}

}  // namespace hop
