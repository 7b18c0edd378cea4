#include "ui/UiTypes.h"

#include "engine/content/ComponentType.h"

namespace hop {

void AddUiTypes(TypeRegistry& types) {
    types.Add<>();
}

}  // namespace hop
