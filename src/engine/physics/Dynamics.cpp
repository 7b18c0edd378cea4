#include "engine/physics/Dynamics.h"

#include <optional>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Contacts.h"
#include "engine/physics/RigidBody.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

constexpr float kWorldReach = 4096;  ///< Further out everything still works, only slower.
// Limits both the broadphase's handles and the pool in StandInFor, so the two stay in agreement.
constexpr int kMostStandIns = 4096;
constexpr float kMargin = 0.02f;
// Added to the way that a body covers in a step, so that even a slow one has the solids close
// round it in the world.
constexpr float kLookAhead = 0.5f;
constexpr float kSpinDamping = 0.6f;
constexpr float kRollingFriction = 0.02f;

/// A body that hangs still without gravity stays as it was put, whatever spin it had before.
bool IsLoose(const RigidBody& body) {
    if (body.IsKinematic || body.Constraints == Constraints::FreezeAll) return false;
    return body.UseGravity || !IsZero(body.Velocity);
}

const Proxy* ShapeOf(const RigidBody& body, const SceneObject& object) {
    // The object's own colliders come before those of its children, depth first. The first that
    // fits stands for the whole body.
    for (const auto& component : object.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider) continue;
        const Proxy& proxy = ColliderIndex::Of(*collider);
        if (proxy.IsLive && !proxy.IsTrigger && proxy.Carrier == &body) return &proxy;
    }
    for (const SceneObject* child : object.Children()) {
        if (const Proxy* proxy = ShapeOf(body, *child)) return proxy;
    }
    return nullptr;
}

bool HaveOneForm(const Solid& a, const Solid& b) {
    return a.Hull == b.Hull && IsZero(a.Half - b.Half) && std::abs(a.Radius - b.Radius) < 1e-5f;
}

}  // namespace

/// Sweep and prune finds its pairs in the same order in every run, which Bullet's trees do not.
struct Dynamics::Simulation {
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btAxisSweep3 Broadphase{ToBullet(Vector3(-kWorldReach)), ToBullet(Vector3(kWorldReach)), kMostStandIns, nullptr,
                            true};
    btSequentialImpulseConstraintSolver Solver;
    // Declared last and so destroyed first, while the parts it points to still exist.
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

struct Dynamics::StandIn {
    size_t Index = 0;  ///< In the list of them.
    uint64_t Id = 0;   ///< Its proxy's; 0 while it is not in use.
    const Proxy* Of = nullptr;
    // Null for an obstacle, which Bullet then holds still.
    RigidBody* Loose = nullptr;
    bool IsNeeded = false;
    // As the last step left them, to see what the game has changed since.
    Solid Shape;
    Vector3 Velocity;
    std::optional<BulletShape> Form;
    // Points to the shape in Form, so it is declared after it and destroyed before it.
    std::optional<btRigidBody> Body;
};

Dynamics::Dynamics(ColliderIndex& index, Contacts& contacts) : _index(index), _contacts(contacts) {}

// Defined here, where Simulation and StandIn are complete, as unique_ptr needs. Members are
// destroyed in reverse order, so the world goes before the bodies it refers to.
Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) {
    body._listed = _bodies.size();
    _bodies.push_back(&body);
}

// A level that starts with many coins switches each off and on again: finding each in the list would cost the square.
void Dynamics::Remove(RigidBody& body) {
    // Leaves a gap instead of closing up, so that the places remembered by the other bodies stay
    // right.
    _bodies[body._listed] = nullptr;
    _hasGaps = true;
}

void Dynamics::Step() {
    // Gaps must be closed before the loop below, which follows every pointer. The order of the
    // bodies is kept, and each learns its new place.
    if (std::exchange(_hasGaps, false)) {
        std::erase(_bodies, nullptr);
        for (size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->_listed = i;
    }
    _looseShapes.clear();
    for (RigidBody* body : _bodies) {
        // Cleared for every body, so that one that does not move in this step reports no travel.
        body->_travel = {};
        if (body->Constraints == Constraints::FreezeAll) body->Velocity = {};
        if (!IsLoose(*body) || body->Constraints != Constraints::None) body->AngularVelocity = {};
        if (!IsLoose(*body)) continue;
        if (const Proxy* shape = ShapeOf(*body, body->Object())) {
            StandInFor(*shape, body);
            _looseShapes.push_back(shape);
        } else {
            Fly(*body);
        }
    }
    for (const Proxy* shape : _looseShapes) {
        // At a speed of 10 and a step of 0.02, for instance, the reach is 0.2 + 0.5 = 0.7.
        const float reach = Length(static_cast<RigidBody*>(shape->Carrier)->Velocity) * Time::kPhysicsStep + kLookAhead;
        for (const Proxy* obstacle : _index.Obstacles(*shape, shape->Bounds.Grown(reach))) {
            StandInFor(*obstacle, nullptr);
        }
    }
    for (const auto& standIn : _standIns) {
        // Reads the mark and clears it for the next step.
        if (!std::exchange(standIn->IsNeeded, false)) Leave(*standIn);
    }
    if (!_looseShapes.empty()) Simulate();
}

void Dynamics::Fly(RigidBody& body) {
    if (body.UseGravity) body.Velocity.y += body._gravity * Time::kPhysicsStep;
    // A drag of 0.25 leaves three quarters of the speed after one unit of time, however long the
    // steps are. Bullet damps by the same formula, so bodies with and without a shape slow down
    // alike.
    body.Velocity *= std::pow(1 - Clamp01(body._drag), Time::kPhysicsStep);
    body._travel = body.Velocity * Time::kPhysicsStep;
    const Vector3 turn = body.AngularVelocity * (Time::kPhysicsStep * kRadiansToDegrees);
    SceneObject& object = body.Object();
    object.SetPosition(object.Position() + body._travel);
    // No turn has no axis to normalise. The turn is in world space, so it goes on the left.
    if (!IsZero(turn)) object.SetRotation(AngleAxis(Length(turn), Normalized(turn)) * object.Rotation());
}

void Dynamics::StandInFor(const Proxy& proxy, RigidBody* body) {
    // Looked up, not searched for: a heap of coins has as many stand-ins as coins.
    StandIn* chosen = nullptr;
    if (const auto found = _standInOf.find(proxy.Id); found != _standInOf.end()) {
        chosen = found->second;
    } else if (!_idle.empty()) {
        // The lowest free index, so that the choice is the same in every run.
        chosen = _standIns[*_idle.begin()].get();
    } else {
        if (_standIns.size() == kMostStandIns) return;
        chosen = _standIns.emplace_back(std::make_unique<StandIn>()).get();
        chosen->Index = _standIns.size() - 1;
    }
    StandIn& standIn = *chosen;
    // The first call in a step decides. Later ones for the same proxy change nothing.
    if (std::exchange(standIn.IsNeeded, true)) return;

    // A change of role or form needs a new Bullet body: Leave sets the id to 0, and the next line
    // enters it afresh. For one not in use Leave does nothing.
    if (standIn.Loose != body || !HaveOneForm(standIn.Shape, proxy.Shape)) Leave(standIn);
    if (standIn.Id == 0) Enter(standIn, proxy, body);
    // Compared exactly: Enter and Follow store the very shape that the collider gave, so any
    // difference means that the object was moved from outside the simulation.
    const bool hasMoved = standIn.Shape.Center != proxy.Shape.Center || standIn.Shape.Rotation != proxy.Shape.Rotation;
    if (hasMoved) {
        standIn.Body->setCenterOfMassTransform(ToBullet(proxy.Shape.Center, proxy.Shape.Rotation));
        // A sleeping body would otherwise not react to its new place.
        standIn.Body->activate();
        standIn.Shape = proxy.Shape;
        // Bodies asleep on a still solid have to wake when it moves, which Simulate sees to.
        _hasGroundShifted |= !body;
    }
    if (body) Steer(standIn);
}

void Dynamics::Enter(StandIn& standIn, const Proxy& proxy, RigidBody* body) {
    standIn.Id = proxy.Id;
    _standInOf[standIn.Id] = &standIn;
    _idle.erase(standIn.Index);
    standIn.Of = &proxy;
    standIn.Loose = body;
    standIn.Shape = proxy.Shape;
    btConvexShape* form = standIn.Form.emplace(proxy.Shape, kMargin).Get();

    // Bullet multiplies the two sides' friction and bounciness, so a still side has 1 of each.
    btRigidBody::btRigidBodyConstructionInfo info(body ? body->_mass : 0, nullptr, form);
    info.m_startWorldTransform = ToBullet(proxy.Shape.Center, proxy.Shape.Rotation);
    info.m_friction = body ? body->_friction : 1;
    info.m_restitution = body ? body->_bounciness : 1;
    if (body) {
        form->calculateLocalInertia(body->_mass, info.m_localInertia);
        info.m_linearDamping = body->_drag;
        info.m_angularDamping = kSpinDamping;
        info.m_rollingFriction = proxy.Shape.IsRound() ? kRollingFriction : 0;
    }
    btRigidBody& twin = standIn.Body.emplace(info);
    twin.setUserPointer(&standIn);
    // Must be set before the body is added, or Bullet would give it the world's gravity. Steer
    // sets each body's own.
    twin.setFlags(BT_DISABLE_WORLD_GRAVITY);
    // With a thickness of 1, a move of more than 0.5 in one step is swept with a ball of radius
    // 0.33, so that a fast body does not pass through a thin one.
    twin.setCcdMotionThreshold(proxy.Shape.Thickness() / 2);
    twin.setCcdSweptSphereRadius(proxy.Shape.Thickness() / 3);

    if (!_simulation) _simulation = std::make_unique<Simulation>();
    _simulation->World.addRigidBody(&twin, static_cast<int>(LayerMask::Of(proxy.Layer).Bits),
                                    static_cast<int>(proxy.Meeting.Bits));
}

void Dynamics::Leave(StandIn& standIn) {
    const uint64_t id = std::exchange(standIn.Id, 0);
    if (id == 0) return;
    _standInOf.erase(id);
    _idle.insert(standIn.Index);
    _simulation->World.removeRigidBody(&*standIn.Body);
    // What has gone may have carried a sleeping body.
    _hasGroundShifted |= !standIn.Loose;
}

void Dynamics::Steer(StandIn& standIn) {
    const RigidBody& body = *standIn.Loose;
    btRigidBody& twin = *standIn.Body;
    // Differs only if the velocity was changed since the last step. Waking it without need would
    // keep resting bodies from ever sleeping.
    if (body.Velocity != standIn.Velocity) twin.activate();
    twin.setLinearVelocity(ToBullet(body.Velocity));
    twin.setAngularVelocity(ToBullet(body.AngularVelocity));
    // Any constraint stops the turning, but not the moving.
    twin.setAngularFactor(body.Constraints == Constraints::None ? 1 : 0);
    twin.setGravity({0, body.UseGravity ? body._gravity : 0, 0});
}

void Dynamics::Simulate() {
    if (std::exchange(_hasGroundShifted, false)) {
        for (const auto& standIn : _standIns) {
            if (standIn->Id != 0) standIn->Body->activate();
        }
    }
    // With 0 substeps Bullet takes one step of exactly this length, without splitting or
    // interpolating.
    _simulation->World.stepSimulation(Time::kPhysicsStep, 0);
    for (const auto& standIn : _standIns) {
        if (standIn->Id != 0 && standIn->Loose) Follow(*standIn);
    }
    ReportBumps();
}

void Dynamics::Follow(StandIn& standIn) {
    RigidBody& body = *standIn.Loose;
    const btRigidBody& twin = *standIn.Body;
    body.Velocity = standIn.Velocity = FromBullet(twin.getLinearVelocity());
    body.AngularVelocity = FromBullet(twin.getAngularVelocity());
    // A sleeping body has not moved, and Step has already cleared its travel.
    if (!twin.isActive()) return;

    SceneObject& object = body.Object();
    const Vector3 center = FromBullet(twin.getCenterOfMassPosition());
    // What the step has added to the old rotation, in world space.
    const Quaternion turn = FromBullet(twin.getOrientation()) * Inverse(standIn.Shape.Rotation);
    body._travel = center - standIn.Shape.Center;
    // The object's origin need not be the centre of the shape, so its offset is turned as well. An
    // origin 1 below the centre ends up 1 beside it after a quarter turn about Z.
    object.SetPose(center + turn * (object.Position() - standIn.Shape.Center),
                   glm::normalize(turn * object.Rotation()));
    // Asked of the collider after the object has moved, not taken from Bullet, so that rounding
    // does not look like a move in the next step.
    standIn.Shape = standIn.Of->Owner->Shape();
}

void Dynamics::ReportBumps() {
    const auto proxyOf = [](const btCollisionObject* twin) {
        return static_cast<StandIn*>(twin->getUserPointer())->Of;
    };
    for (int i = 0; i < _simulation->Dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_simulation->Dispatcher.getManifoldByIndexInternal(i);
        bool hasPushed = false;
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            // A manifold can also hold points that are merely close. Only an impulse shows that
            // the two have pushed each other.
            hasPushed |= manifold.getContactPoint(k).getAppliedImpulse() > 0;
        }
        if (hasPushed) _contacts.Bump(*proxyOf(manifold.getBody0()), *proxyOf(manifold.getBody1()));
    }
}

}  // namespace hop
