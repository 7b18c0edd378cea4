#include "toolkit/ToolkitTypes.h"

#include "engine/content/ComponentType.h"

namespace hop {

void AddToolkitTypes(TypeRegistry& types) {
    types.Add<>();
}

}  // namespace hop
