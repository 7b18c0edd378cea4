/*
 * Declares the function through which AllTypes collects the enemy components.
 */
#pragma once

namespace hop {

// Passing by reference needs no full definition.
class TypeRegistry;

void AddEnemiesTypes(TypeRegistry& types);

}  // namespace hop
