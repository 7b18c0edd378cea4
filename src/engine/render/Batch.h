#pragma once

#include <span>
#include <vector>

#include "engine/render/Gpu.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/View.h"

namespace hop {

/// The triangles of one pass, placed in the world and merged, so that a whole scene takes a handful of draw calls.
class Batch {
public:
    struct Vertex {
        Vector3 Position;
        Vector3 Normal;  ///< Of any length.
        Vector2 Uv;
        Gpu::Rgba Paper;  ///< Premultiplied, like the ink.
        Gpu::Rgba Ink;
        uint8_t Glow = 255;
        uint8_t Haze = 255;
    };

    /// What keeps triangles from being drawn together.
    struct State {
        bool operator==(const State&) const = default;

        int Sheet = 0;  ///< A pattern, or `kParticleSheet`.
        bool IsShadowed = false;
    };
    static constexpr int kParticleSheet = static_cast<int>(Pattern::Arrows) + 1;

    struct Run {
        Batch::State State;
        size_t FirstIndex = 0;
        size_t IndexCount = 0;
    };

    Batch();

    /// Takes the memory for about so many vertices now, here and in the driver, rather than in the middle of play.
    void Reserve(size_t vertices);
    void Clear();
    /// What is added from now on is drawn in this state.
    void Use(State state);

    /// Adds the triangles of a mesh that face the eye, with its opacity multiplied by `opacity`.
    void AddSurface(const MeshRenderer& renderer, const Mesh& mesh, const Matrix4& matrix, Vector3 eye,
                    float opacity = 1);
    /// The same, with nothing but their positions.
    void AddBare(const MeshRenderer& renderer, const Mesh& mesh, const Matrix4& matrix, Vector3 eye);
    /// Smooths the outline of the mesh just added, by adding to another batch a strip that fades out over one pixel.
    /// Without a graphics processor this costs a fraction of multisampling. Edges shorter than so many pixels get none.
    void AddFringeTo(Batch& fringes, const Mesh& mesh, const View& view, float shortestEdge) const;
    void AddQuad(const std::array<Vertex, 4>& corners);

    void Upload();
    std::span<const Run> Runs() const { return _runs; }
    void Draw(const Run& run) const { _geometry.Draw(run.FirstIndex, run.IndexCount); }

    /// A vertex in a material's colours, with `color` standing for the material's own.
    static Vertex Painted(const Material& material, Color color, float opacity = 1);
    static Gpu::Rgba Premultiplied(Color color, bool isAdditive);
    /// How far a material's pattern has moved by now, in repeats.
    static Vector2 PatternShift(const Material& material);

private:
    /// Makes sure that so many more fit, and returns the first free vertex.
    Vertex* MakeRoom(size_t vertices, size_t indices);
    void KeepFacing(const Mesh& mesh, const Matrix4& matrix, Vector3 eye, bool hasLid = true);

    // The vectors only ever grow; the counts say how much of them is in use.
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    size_t _vertexCount = 0;
    size_t _indexCount = 0;
    std::vector<Run> _runs;
    std::vector<uint8_t> _facesEye;  ///< For each triangle of the last mesh.
    Gpu::Geometry _geometry;
};

}  // namespace hop
