/*
 * Declares the one call that adds the canvas components to a registry.
 */
#pragma once

namespace hop {

class TypeRegistry;

void AddCanvasTypes(TypeRegistry& types);

}  // namespace hop
