#pragma once

namespace hop {

class TypeRegistry;

void AddGameTypes(TypeRegistry& types);

}  // namespace hop
