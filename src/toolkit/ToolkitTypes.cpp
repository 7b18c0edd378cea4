#include "toolkit/ToolkitTypes.h"

#include "engine/content/ComponentType.h"
#include "toolkit/ButtonAction.h"
#include "toolkit/pools/ObjectPooling.h"
#include "toolkit/pools/PoolerManager.h"

namespace hop {

void AddToolkitTypes(TypeRegistry& types) {
    types.Add<ButtonAction>();
    types.Add<PoolerManager, RecycleObject, RaskoEngine::Destructor>();
}

}  // namespace hop
