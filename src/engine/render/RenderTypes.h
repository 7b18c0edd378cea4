/*
 * Declares the one call that registers the rendering and camera components.
 */
#pragma once

namespace hop {

class TypeRegistry;

void AddRenderTypes(TypeRegistry& types);

}  // namespace hop
