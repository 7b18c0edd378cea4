/*
 * Enters the engine's component and behaviour task types in a TypeRegistry, from animation and
 * audio to colliders, navigation and trees.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Cue.h"
#include "engine/audio/AudioSource.h"
#include "engine/behaviour/Movement.h"
#include "engine/behaviour/Tasks.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/content/ComponentType.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderTypes.h"

namespace hop {

void AddEngineTypes(TypeRegistry& types) {
    types.Add<Animator, Cue, CueGiver, AudioSource, AudioListener>();
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, CylinderCollider, ConvexCollider>();
    types.Add<CharacterMover, RigidBody>();
    types.Add<NavSurface, NavIgnore, NavLink, NavAgent>();
    types.Add<BehaviorTree, Sequence, Selector, When, Wait, Do, Face, Patrol>();
    // Rendering and canvas keep lists of their own and add them to the same registry, so one call
    // to this function covers them too.
    AddRenderTypes(types);
    AddCanvasTypes(types);
}

}  // namespace hop
