#include "game/GameTypes.h"

#include "engine/content/ComponentType.h"

namespace hop {

void AddGameTypes(TypeRegistry& types) {
    types.Add<>();
}

}  // namespace hop
