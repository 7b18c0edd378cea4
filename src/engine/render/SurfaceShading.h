#pragma once

#include <bitset>
#include <optional>

#include "engine/render/Batch.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Sky.h"

namespace hop {

/// The shaders and the sheets of patterns that batches are drawn with. Each is made when it is first needed.
class SurfaceShading {
public:
    void Begin(const View& view, const Lighting& light, const ShadowMap& shadows);
    /// Sets up for drawing a run in this state.
    void Use(Batch::State state, bool isBlended);

    void PaintAllSheets();

private:
    /// How a shader finds the ink.
    enum Inking { kPlain, kSheet, kGrid, kInkings };
    /// Each inking with and without shadows, solid and blended.
    static constexpr size_t kVariants = size_t{kInkings} * 4;

    const Gpu::Texture& Sheet(int sheet);
    const Gpu::Program& UseProgram(Inking inking, bool isShadowed, bool isBlended);
    void SetUniforms(const Gpu::Program& program) const;

    std::array<std::optional<Gpu::Texture>, Batch::kParticleSheet + 1> _sheets;
    std::array<std::optional<Gpu::Program>, kVariants> _programs;

    // Since `Begin`.
    Matrix4 _worldToClip;
    Matrix4 _worldToShadow;
    Vector3 _forward;
    Lighting _light;
    std::bitset<kVariants> _hasUniforms;
};

}  // namespace hop
