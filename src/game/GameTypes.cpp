#include "game/GameTypes.h"

#include "engine/content/ComponentType.h"
#include "game/LoadScene.h"

namespace hop {

void AddGameTypes(TypeRegistry& types) {
    types.Add<LoadScene>();
}

}  // namespace hop
