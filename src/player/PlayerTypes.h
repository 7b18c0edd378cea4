/*
 * Declares the call that adds the player's component types to a registry.
 */
#pragma once

namespace hop {

class TypeRegistry;

void AddPlayerTypes(TypeRegistry& types);

}  // namespace hop
