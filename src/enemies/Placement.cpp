/*
 * Moves enemies about, through their navigation agent where they have one, and can first bring the
 * position onto the mesh.
 */
#include "enemies/Placement.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"

namespace hop {

void PlaceEnemy(SceneObject& enemy, Vector3 position) {
    if (auto* agent = enemy.Get<NavAgent>()) {
        agent->Warp(position);
    } else {
        enemy.SetPosition(position);
    }
}

std::optional<Vector3> PlaceOnMesh(SceneObject& enemy, Vector3 position) {
    constexpr float kReach = 10;
    std::optional<Vector3> point = Navigation::NearestPoint(position, kReach);
    // Both conditions are tested before anything moves, so a failed call leaves the enemy where it
    // was.
    if (!point || !enemy.Get<NavAgent>()) return std::nullopt;
    PlaceEnemy(enemy, *point);
    return point;
}

}  // namespace hop
