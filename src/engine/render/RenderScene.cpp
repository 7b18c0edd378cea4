/*
 * Keeps meshes in an unordered list in which each knows its own place, so adding and removing need
 * no search. Bounds are worked out only when `ForEachMeshIn` comes to a stale or moving entry.
 */
#include "engine/render/RenderScene.h"

#include <glm/matrix.hpp>

#include "engine/render/MeshRenderer.h"

namespace hop {

Frustum::Frustum(const Matrix4& worldToClip) {
    const Matrix4 rows = glm::transpose(worldToClip);
    for (int side = 0; side < 6; ++side) {
        // Sides 0 and 1 are w + x and w - x, then y and z likewise.
        const Vector4 plane = rows[3] + rows[side / 2] * (side % 2 == 0 ? 1.f : -1.f);
        // With a normal of length 1, `Touches` can compare distances with a radius.
        _planes[side] = plane / Length(Vector3(plane));
    }
}

void RenderScene::Add(MeshRenderer& mesh) {
    mesh._place = static_cast<int>(_meshes.size());
    _meshes.push_back({{}, &mesh, true, false});
}

void RenderScene::Remove(MeshRenderer& mesh) {
    // The last entry fills the gap. The -1 comes at the end because the removed mesh may itself be
    // the last.
    _meshes.back().Mesh->_place = mesh._place;
    _meshes[mesh._place] = _meshes.back();
    _meshes.pop_back();
    mesh._place = -1;
}

void RenderScene::NoteMoving(const MeshRenderer& mesh) {
    if (mesh._place >= 0) _meshes[mesh._place].IsMoving = true;
}

void RenderScene::Refresh(Entry& entry) {
    entry.Bounds = entry.Mesh->Bounds();
    entry.IsStale = false;
}

}  // namespace hop
