#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/content/ComponentType.h"

namespace hop {

void AddEngineTypes(TypeRegistry& types) {
    types.Add<Animator>();
}

}  // namespace hop
