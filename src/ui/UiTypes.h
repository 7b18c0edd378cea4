#pragma once

namespace hop {

class TypeRegistry;

void AddUiTypes(TypeRegistry& types);

}  // namespace hop
