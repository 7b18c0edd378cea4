#pragma once

namespace hop {

class TypeRegistry;

void AddSdkTypes(TypeRegistry& types);

}  // namespace hop
