/*
 * Picks the shader variant, pattern sheet and uniforms for each run of a batch. `Begin` stores
 * what a whole drawing shares and must come before `Use`, which then selects a program for each
 * run. Programs and sheets are kept between drawings, while the shared uniforms are set again once
 * per program after each `Begin`.
 */
#include "engine/render/SurfaceShading.h"

#include "engine/render/Patterns.h"
#include "engine/render/Shaders.h"

namespace hop {
namespace {

using Gpu::Rgb;

constexpr int kShadowUnit = 1;

}  // namespace

void SurfaceShading::Begin(const View& view, const Lighting& light, const ShadowMap& shadows) {
    _worldToClip = view.WorldToClip;
    _forward = view.Forward;
    _light = light;
    _worldToShadow = shadows.WorldToClip();
    _hasUniforms.reset();
    shadows.Bind(kShadowUnit);
}

void SurfaceShading::Use(Batch::State state, bool isBlended) {
    // Blended runs take no grid, so a pattern that has one is then drawn from its sheet.
    const std::optional<Grid> grid = isBlended ? std::nullopt : GridOf(Pattern{state.Sheet});
    const Inking inking = grid ? kGrid : (state.Sheet != 0 ? kSheet : kPlain);
    const Gpu::Program& program = UseProgram(inking, state.IsShadowed, isBlended);
    if (inking == kSheet) Sheet(state.Sheet).Bind();
    if (!grid) return;
    // These belong to the run rather than the drawing, so they are set on each use.
    program.Set("gridWidth", grid->Width);
    program.Set("gridStart", grid->Start);
    program.Set("gridOverlap", grid->Overlap);
    program.Set("gridZigzag", grid->Zigzag);
}

void SurfaceShading::PaintAllSheets() {
    // Sheet 0 means plain and has no texture. Painting the rest ahead spares the first run that
    // needs one the wait.
    for (int sheet = 1; sheet <= Batch::kParticleSheet; ++sheet) Sheet(sheet);
}

const Gpu::Texture& SurfaceShading::Sheet(int sheet) {
    if (!_sheets[sheet])
        _sheets[sheet] = sheet == Batch::kParticleSheet ? PaintParticleLooks() : PaintPattern(Pattern{sheet});
    return *_sheets[sheet];
}

const Gpu::Program& SurfaceShading::UseProgram(Inking inking, bool isShadowed, bool isBlended) {
    // Each combination has its own slot: a grid (2) with shadows, not blended, is 2 * 4 + 2 + 0 =
    // 10 of 0..11.
    const size_t variant = inking * 4 + (isShadowed ? 2 : 0) + (isBlended ? 1 : 0);
    std::optional<Gpu::Program>& program = _programs[variant];
    if (!program) {
        program.emplace(Shaders::kSurfaceVertex, Shaders::kSurfaceFragment,
                        Format("#define INKING {}\n#define SHADOW {:d}\n#define BLEND {:d}", static_cast<int>(inking),
                               isShadowed, isBlended));
    }
    program->Use();
    // A program keeps its uniforms while others are in use, so once per `Begin` is enough.
    if (!_hasUniforms[variant]) SetUniforms(*program);
    _hasUniforms.set(variant);
    return *program;
}

void SurfaceShading::SetUniforms(const Gpu::Program& program) const {
    const Vector3 towardsSun = _light.TowardsSun();
    // The floor keeps the division for `shadowLoss` from dividing by zero in a scene without
    // light.
    const Vector3 fullLight = glm::max(Rgb(_light.Sunlight) + Rgb(_light.SkyLight), 0.01f);
    program.Set("worldToClip", _worldToClip);
    // Takes clip space from -1..1 to the 0..1 in which textures and depths are read.
    program.Set("worldToShadow", Compose(Vector3(0.5f), {}, Vector3(0.5f)) * _worldToShadow);
    program.Set("shadowMap", kShadowUnit);
    program.Set("viewForward", _forward);
    program.Set("towardsSun", towardsSun);
    program.Set("halfway", Normalized(towardsSun - _forward));
    program.Set("sunlight", Rgb(_light.Sunlight));
    program.Set("skyLight", Rgb(_light.SkyLight));
    program.Set("groundLight", Rgb(_light.GroundLight));
    // The share of full light that a shadow removes: 0.36 from the sun and 0.72 from the sky lose
    // a third.
    program.Set("shadowLoss", Rgb(_light.Sunlight) / fullLight);
    program.Set("fogRange", _light.Fog);
    program.Set("fogColor", Rgb(_light.Horizon));
}

}  // namespace hop
