#include "engine/EngineTypes.h"

#include "engine/content/ComponentType.h"

namespace hop {

void AddEngineTypes(TypeRegistry& types) {
    types.Add<>();
}

}  // namespace hop
