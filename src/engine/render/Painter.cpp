#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

#include "engine/render/EffectQuads.h"
#include "engine/render/Patterns.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Shaders.h"

namespace hop {
namespace {

/// A mesh whose radius is fewer pixels than this is left out.
constexpr float kSmallestSpeck = 2.2f;
/// At this distance the haze lets a mesh do with half the detail.
constexpr float kCoarseningDistance = 400;
constexpr float kEffectsDepth = 110;
/// Pictures are looked at closely, and show few meshes.
constexpr float kStudioFineness = 3;
/// What a software driver draws in good time, counting those that face away.
constexpr size_t kSoftwareTriangles = 24000;
constexpr float kLeastFineness = 0.55f;
/// What is nearer than this stays fine, however crowded the view.
constexpr float kCloseUp = 8.5f;
/// An edge of fewer pixels than this shows no steps worth smoothing.
constexpr float kShortestFringe = 5;

Vector3 Rgb(Color color) {
    return {color.R, color.G, color.B};
}

}  // namespace

Painter::Painter() : _skyProgram(Shaders::kSkyVertex, Shaders::kSkyFragment) {
    for (int sheet = 0; sheet < Batch::kParticleSheet; ++sheet) _sheets.push_back(PaintPattern(Pattern{sheet}));
    _sheets.push_back(PaintParticleLooks());
    for (int variant = 0; variant <= (kBlended | kShadowed); ++variant) {
        _surfacePrograms.emplace_back(Shaders::kSurfaceVertex, Shaders::kSurfaceFragment,
                                      Format("#define PATTERN {}\n#define SHADOW {}\n#define BLEND {}",
                                             variant & kPatterned, variant & kShadowed, variant & kBlended));
        _surfacePrograms.back().Use();
        _surfacePrograms.back().Set("shadowMap", 1);
    }

    const Gpu::Target easel(Vector2(16));
    WarmUp();
    Gpu::Target::BindWindow(Vector2(16));
    WarmUp();
}

/// Drivers finish compiling a shader when it first draws into a kind of target. This has them do so before play.
void Painter::WarmUp() {
    _shadows.Bind(1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const bool isBlended : {false, true}) {
        _solids.Clear();
        for (const Batch::State state : {Batch::State{0}, Batch::State{1}}) {
            _solids.Use(state);
            _solids.AddQuad({});
        }
        Paint(_solids, isBlended);
    }
}

void Painter::PaintWorld(const View& view, const Lighting& light) {
    _shadows.Cast(view, light.TowardsSun());
    Gpu::Target::BindWindow(view.Size);
    Begin(view, light);
    Gather(view, light, true);
    FitBudget();
    _fringes.Clear();
    _fringes.Use({.IsShadowed = true});
    Fill(_solids, _solidItems, view, true);
    Paint(_solids, false);
    PaintSky(view, light);
    Paint(_fringes, true);

    AddBlobShadows(_seeThrough, view);
    Fill(_seeThrough, _seeThroughItems, view);
    AddEffects(_seeThrough, view, kEffectsDepth);
    Paint(_seeThrough, true);
}

void Painter::PaintStudio(const View& view) {
    const Lighting light = Lighting::Studio(view.Rotation);
    Begin(view, light);
    Gather(view, light, false);
    PaintWithoutSky(view);
    AddEffects(_seeThrough, view, view.Far);
    Paint(_seeThrough, true);
}

void Painter::PaintModel(const View& view, std::span<MeshRenderer* const> model) {
    Begin(view, Lighting::Studio(view.Rotation));
    for (const MeshRenderer* renderer : model) Consider(*renderer, renderer->Bounds(), view, false);
    PaintWithoutSky(view);
    Paint(_seeThrough, true);
}

float Painter::FinenessOf(const Item& item) const {
    return Lerp(1, _fineness, (std::abs(item.Order) - kCloseUp) / kCloseUp * 2);
}

const Mesh& Painter::MeshOf(const Item& item) {
    const Form& form = item.Renderer->Form();
    return SharedMesh(form.Shape, DetailFor(form, item.PixelsPerUnit * FinenessOf(item)));
}

void Painter::FitBudget() {
    const auto countTriangles = [this] {
        size_t count = 0;
        for (const Item& item : _solidItems) count += MeshOf(item).Triangles.size();
        return count;
    };
    while (_isSoftware && _fineness > kLeastFineness && countTriangles() > kSoftwareTriangles) _fineness *= 0.8f;
}

void Painter::Begin(const View& view, const Lighting& light) {
    _fineness = 1;
    _solidItems.clear();
    _seeThroughItems.clear();
    _solids.Clear();
    _seeThrough.Clear();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClear(GL_DEPTH_BUFFER_BIT);

    const Matrix4 worldToShadow = Compose(Vector3(0.5f), {}, Vector3(0.5f)) * _shadows.WorldToClip();
    const Vector3 fullLight = glm::max(Rgb(light.Sunlight) + Rgb(light.SkyLight), 0.01f);
    for (const Gpu::Program& program : _surfacePrograms) {
        program.Use();
        program.Set("worldToClip", view.WorldToClip);
        program.Set("worldToShadow", worldToShadow);
        program.Set("viewForward", view.Forward);
        program.Set("towardsSun", light.TowardsSun());
        program.Set("halfway", Normalized(light.TowardsSun() - view.Forward));
        program.Set("sunlight", Rgb(light.Sunlight));
        program.Set("skyLight", Rgb(light.SkyLight));
        program.Set("groundLight", Rgb(light.GroundLight));
        program.Set("shadowLoss", Rgb(light.Sunlight) / fullLight);
        program.Set("fogRange", light.Fog);
        program.Set("fogColor", Rgb(light.Horizon));
    }
    _shadows.Bind(1);
}

void Painter::Gather(const View& view, const Lighting& light, bool hasShadows) {
    const Frustum sunlit(_shadows.WorldToClip());
    PerRun<RenderScene>().ForEachMeshIn(Frustum(view.WorldToClip), [&](const MeshRenderer& renderer, Vector4 bounds) {
        const bool isBeyondFog = Dot(Vector3(bounds) - view.Position, view.Forward) - bounds.w > light.Fog.y;
        if (isBeyondFog && renderer.Material().Haze >= 1) return;
        Consider(renderer, bounds, view, hasShadows && sunlit.Touches(bounds));
    });
}

void Painter::Consider(const MeshRenderer& renderer, Vector4 bounds, const View& view, bool isShadowed) {
    const Material& material = renderer.Material();
    const Form& form = renderer.Form();
    const float distance = Distance(Vector3(bounds), view.Position);
    const float pixels = bounds.w * view.PixelsPerUnit / std::max(distance - bounds.w / 2, 1.f);
    if (!(pixels >= kSmallestSpeck) || material.Opacity() <= 0) return;

    const float scale = 2 * pixels / Length(form.Size) / (1 + distance / kCoarseningDistance);
    const int sheet = static_cast<int>(material.BaseMap.Pattern);
    if (material.IsSeeThrough()) {
        _seeThroughItems.push_back({&renderer, {sheet}, scale, form.Shape == Shape::Plane ? 0 : 1, -distance});
        return;
    }
    // What hides most comes first: near before far, patterned ground before the plain bulk under it, the sea last.
    isShadowed = isShadowed && material.Glow < 1 && form.Shape != Shape::Plane;
    const int tier = form.Shape == Shape::Plane ? 2 : (isShadowed ? 0 : 1);
    _solidItems.push_back({&renderer, {sheet, isShadowed}, scale, tier * Batch::kParticleSheet - sheet, distance});
}

void Painter::Fill(Batch& batch, std::vector<Item>& items, const View& view, bool addsFringes) {
    std::ranges::sort(items, {}, [](const Item& item) { return std::pair(item.Group, item.Order); });
    for (const Item& item : items) {
        const MeshRenderer& renderer = *item.Renderer;
        const Mesh& mesh = MeshOf(item);
        batch.Use(item.State);
        batch.AddSurface(renderer, mesh, renderer.Object().DrawnMatrix(), view.Position);
        const float shortest = kShortestFringe / (FinenessOf(item) * FinenessOf(item));
        const bool isLarge = item.PixelsPerUnit * Length(renderer.Form().Size) > 3 * shortest;
        if (addsFringes && isLarge) batch.AddFringeTo(_fringes, mesh, view, shortest);
    }
}

/// Paints the solids on a clear ground, and leaves what is see-through in its batch.
void Painter::PaintWithoutSky(const View& view) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    for (Item& item : _solidItems) item.PixelsPerUnit *= kStudioFineness;
    Fill(_solids, _solidItems, view);
    Paint(_solids, false);
    Fill(_seeThrough, _seeThroughItems, view);
}

void Painter::PaintSky(const View& view, const Lighting& light) {
    const Vector2 slope = view.Size / (2 * view.PixelsPerUnit);
    const auto corner = [&](float x, float y) {
        return Batch::Vertex{{x, y, 0}, view.Forward + view.Right * (x * slope.x) + view.Up * (y * slope.y)};
    };
    _sky.Clear();
    _sky.Use({});
    _sky.AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
    _sky.Upload();

    glDepthMask(GL_FALSE);
    _skyProgram.Use();
    _skyProgram.Set("zenith", Rgb(light.Zenith));
    _skyProgram.Set("horizon", Rgb(light.Horizon));
    _skyProgram.Set("glare", Rgb(light.Glare));
    _skyProgram.Set("towardsSun", light.TowardsSun());
    _sky.Draw(_sky.Runs().front());
}

void Painter::Paint(Batch& batch, bool isBlended) {
    (isBlended ? glEnable : glDisable)(GL_BLEND);
    glDepthMask(!isBlended);
    batch.Upload();
    for (const Batch::Run& run : batch.Runs()) {
        const int variant = (run.State.Sheet != 0 ? kPatterned : 0) | (run.State.IsShadowed ? kShadowed : 0) |
                            (isBlended ? kBlended : 0);
        _surfacePrograms[variant].Use();
        _sheets[run.State.Sheet].Bind();
        batch.Draw(run);
    }
}

}  // namespace hop
