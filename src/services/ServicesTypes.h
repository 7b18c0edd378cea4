/*
 * Declares the function that registers the service types.
 */
#pragma once

namespace hop {

class TypeRegistry;

void AddServicesTypes(TypeRegistry& types);

}  // namespace hop
