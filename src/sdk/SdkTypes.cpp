#include "sdk/SdkTypes.h"

#include "engine/content/ComponentType.h"

namespace hop {

void AddSdkTypes(TypeRegistry& types) {
    types.Add<>();
}

}  // namespace hop
