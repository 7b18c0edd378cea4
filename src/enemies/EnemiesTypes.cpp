#include "enemies/EnemiesTypes.h"

#include "engine/content/ComponentType.h"

namespace hop {

void AddEnemiesTypes(TypeRegistry& types) {
    types.Add<>();
}

}  // namespace hop
