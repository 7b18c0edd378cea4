#include "services/ServicesTypes.h"

#include "engine/content/ComponentType.h"

namespace hop {

void AddServicesTypes(TypeRegistry& types) {
    types.Add<>();
}

}  // namespace hop
