#include "level/LevelTypes.h"

#include "engine/content/ComponentType.h"

namespace hop {

void AddLevelTypes(TypeRegistry& types) {
    types.Add<>();
}

}  // namespace hop
