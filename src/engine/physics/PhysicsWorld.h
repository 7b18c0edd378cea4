#pragma once

#include <vector>

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Dynamics.h"

namespace hop {

class CharacterMover;

/// The run's physics, and the order of its step. Only this folder's own sources use it.
class PhysicsWorld {
public:
    PhysicsWorld();

    ColliderIndex Index;
    hop::Contacts Contacts;
    hop::Dynamics Dynamics{Index, Contacts};
    std::vector<CharacterMover*> Movers;

private:
    void Simulate();
};

}  // namespace hop
