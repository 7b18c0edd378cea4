/*
 * Declares the one function that registers the level's component types.
 */
#pragma once

namespace hop {

class TypeRegistry;

void AddLevelTypes(TypeRegistry& types);

}  // namespace hop
