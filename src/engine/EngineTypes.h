/*
 * Declares the call that enters the engine's types in a registry.
 */
#pragma once

namespace hop {

class TypeRegistry;

void AddEngineTypes(TypeRegistry& types);

}  // namespace hop
