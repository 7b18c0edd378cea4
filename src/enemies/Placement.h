#pragma once

#include <optional>

#include "engine/Core.h"

namespace hop {

/// Puts an enemy somewhere, with its agent if it has one.
void PlaceEnemy(SceneObject& enemy, Vector3 position);

/// Puts an enemy's agent on the navigation mesh, as near the position as can be. Empty when the mesh is out of reach
/// or the enemy has no agent.
std::optional<Vector3> PlaceOnMesh(SceneObject& enemy, Vector3 position);

}  // namespace hop
