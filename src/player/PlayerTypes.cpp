#include "player/PlayerTypes.h"

#include "engine/content/ComponentType.h"

namespace hop {

void AddPlayerTypes(TypeRegistry& types) {
    types.Add<>();
}

}  // namespace hop
