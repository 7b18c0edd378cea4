#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace hop {

class ColliderIndex;
class Contacts;
class RigidBody;
struct Proxy;

/// Moves the rigid bodies. Bullet's world holds stand-ins only for those that are loose and for the solids within
/// their reach, so the size of a course costs it nothing.
class Dynamics {
public:
    Dynamics(ColliderIndex& index, Contacts& contacts);
    ~Dynamics();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Step();

private:
    struct Simulation;
    struct StandIn;

    static void Fly(RigidBody& body);
    void StandInFor(const Proxy& proxy, RigidBody* body);
    void Enter(StandIn& standIn, const Proxy& proxy, RigidBody* body);
    void Leave(StandIn& standIn);
    static void Steer(StandIn& standIn);
    static void Follow(StandIn& standIn);
    void Simulate();
    void ReportBumps();

    ColliderIndex& _index;
    Contacts& _contacts;
    std::vector<RigidBody*> _bodies;  ///< In the order they came; a gap where one has gone, until the next step.
    bool _hasGaps = false;
    std::vector<const Proxy*> _looseShapes;
    std::vector<std::unique_ptr<StandIn>> _standIns;    ///< Those not in use wait to be used again.
    std::unordered_map<uint64_t, StandIn*> _standInOf;  ///< By the id of the proxy that it stands in for.
    std::set<size_t> _idle;                             ///< Those not in use, the first first.
    std::unique_ptr<Simulation> _simulation;
    bool _hasGroundShifted = false;
};

}  // namespace hop
