/*
 * Declares the one call that registers the toolkit's component types.
 */
#pragma once

namespace hop {

class TypeRegistry;

void AddToolkitTypes(TypeRegistry& types);

}  // namespace hop
