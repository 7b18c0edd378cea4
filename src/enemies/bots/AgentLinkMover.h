#pragma once

#include "engine/Core.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Curve.h"

namespace hop {

enum class OffMeshLinkMoveMethod { Teleport, NormalSpeed, Parabola, Curve, Ladder };

/// Takes its agent across the links of the navigation mesh, each in the manner that the link's area calls for.
class AgentLinkMover : public Component {
public:
    struct LinkTraversalConfiguration {
        static void Describe(Schema<LinkTraversalConfiguration>& schema);

        OffMeshLinkMoveMethod MoveMethod = OffMeshLinkMoveMethod::Teleport;
        int AreaType = 0;
    };
    using LinkEvent = CallbackList<OffMeshLinkMoveMethod>;

    static void Describe(Schema<AgentLinkMover>& schema);

    /// Gives up any crossing and watches for the next link.
    void Respawn();
    /// Gives up any crossing where it is, and watches no more.
    void Stop() { StopRoutines(); }

    OffMeshLinkMoveMethod DefaultMoveMethod = OffMeshLinkMoveMethod::Parabola;
    hop::Curve Curve;                                                 ///< Height above the straight line, over 0..1.
    float ParabolaHeight = 8;                                         ///< Four times the height of the jump.
    std::vector<LinkTraversalConfiguration> AgentLinkTraversalTypes;  ///< The first for an area counts.
    LinkEvent OnLinkStart;
    LinkEvent OnLinkEnd;

private:
    void OnCreate() override { Agent = Get<NavAgent>(); }

    OffMeshLinkMoveMethod MethodFor(int area) const;
    Routine StartLink();
    Routine Cross(OffMeshLinkMoveMethod method, NavCrossing link);
    Routine Walk(Vector3 target, float tolerance);
    /// Straight there, lifted on the way as the method says.
    Routine Travel(Vector3 target, float duration, OffMeshLinkMoveMethod method);
    Routine Climb(NavCrossing link);

    Ref<NavAgent> Agent;
};

}  // namespace hop
