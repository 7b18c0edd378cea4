/*
 * Steps the physics in the Simulation phase: bodies move first, characters yield to them, and
 * contacts are told last.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/CharacterMover.h"
#include "engine/world/Engine.h"

namespace hop {

PhysicsWorld::PhysicsWorld() {
    Engine::At(Phase::Simulation).Add(nullptr, [this] { Simulate(); });
}

void PhysicsWorld::Simulate() {
    Index.Refresh();
    Dynamics.Step();
    for (CharacterMover* mover : Movers) mover->YieldToMovedSolids();

    // Contacts must be sought where the step left things.
    Index.Refresh();
    Contacts.Find(Index);
    Index.EndRound();
    for (CharacterMover* mover : Movers) mover->_travel = {};
    Contacts.Tell();
}

}  // namespace hop
