#pragma once

#include <array>
#include <vector>

#include "engine/render/View.h"

namespace hop {

class BlobShadow;
class Camera;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Sky;

/// The inside of a convex volume, for telling quickly which spheres may reach into it.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip);

    bool Touches(Vector4 sphere) const {
        const Vector4 center(Vector3(sphere), 1);
        return std::ranges::all_of(_planes, [&](Vector4 plane) { return Dot(plane, center) > -sphere.w; });
    }

private:
    std::array<Vector4, 6> _planes;
};

/// The live components that have something to draw. It knows nothing of OpenGL. One per run.
class RenderScene {
public:
    void Add(MeshRenderer& mesh);
    void Remove(MeshRenderer& mesh);
    void NoteMoving(const MeshRenderer& mesh);

    /// Calls `visit(const MeshRenderer&, Vector4 bounds)` for each mesh that may lie in the volume.
    template <class F>
    void ForEachMeshIn(const Frustum& frustum, F visit) {
        for (Entry& entry : _meshes) {
            if (entry.IsStale || entry.IsMoving) Refresh(entry);
            if (frustum.Touches(entry.Bounds)) visit(*entry.Mesh, entry.Bounds);
        }
    }

    int Drawings = 0;  ///< How many frames have been drawn.
    // Each in the order in which they were enabled.
    std::vector<ParticleSystem*> ParticleSystems;
    std::vector<const LineRenderer*> Lines;
    std::vector<const BlobShadow*> BlobShadows;
    std::vector<const Sky*> Skies;
    std::vector<Camera*> ScreenCameras;

private:
    struct Entry {
        Vector4 Bounds;
        MeshRenderer* Mesh;
        bool IsStale;
        bool IsMoving;  ///< It has moved, so it is likely to move again; its bounds are found at every draw.
    };

    static void Refresh(Entry& entry);

    std::vector<Entry> _meshes;
};

}  // namespace hop
