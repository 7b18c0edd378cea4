#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

#include "engine/base/PerRun.h"
#include "engine/render/EffectQuads.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Shaders.h"
#include "engine/render/Sight.h"

namespace hop {
namespace {

/// A mesh whose radius is fewer pixels than this is left out.
constexpr float kSmallestSpeck = 2.2f;
/// At this distance the haze lets a mesh do with half the detail.
constexpr float kCoarseningDistance = 400;
constexpr Color kNothing{0, 0, 0, 0};
constexpr float kEffectsDepth = 110;
/// Pictures are looked at closely, and show few meshes.
constexpr float kStudioFineness = 3;
/// Enough for most pictures. Making a larger easel takes longer than a frame.
constexpr float kUsualEaselSize = 640;
/// What a software driver draws in good time, counting those that face away.
constexpr size_t kSoftwareTriangles = 24000;
constexpr size_t kCrowdedVertices = 32000;
constexpr float kLeastFineness = 0.55f;
/// What is nearer than this stays fine, however crowded the view.
constexpr float kCloseUp = 8.5f;
/// An edge of fewer pixels than this shows no steps worth smoothing.
constexpr float kShortestFringe = 5;
/// A mesh is broad when its largest face, turned to the eye, would cover this much of the screen.
constexpr float kBroadShare = 0.06f;

/// A broad mesh is a floor when it is at least this many times as wide as it is high.
constexpr float kFloorFlatness = 4;

/// The groups of broad meshes, in the order in which they are drawn.
enum BroadGroup { kFloors, kBulk, kSeas };

/// How far the filler has filled the batches of a world, in the order in which they are painted.
enum FillStage { kHalfOfSolidsFilled = 1, kSolidsFilled, kAllFilled };

/// The cube of side 1 about the origin, placed where the mesh's box is drawn.
Matrix4 BoxOf(const MeshRenderer& renderer) {
    return renderer.Object().DrawnMatrix() * Compose(renderer.Center(), {}, renderer.Form().Size);
}

/// How high a mesh's box stands in the world.
float HeightOf(const MeshRenderer& renderer) {
    const Matrix4& matrix = renderer.Object().WorldMatrix();
    return Dot(glm::abs(Vector3(matrix[0].y, matrix[1].y, matrix[2].y)), renderer.Form().Size);
}

}  // namespace

Painter::Painter()
    : _skyProgram(Shaders::kSkyVertex, Shaders::kSkyFragment), _filler([this](Worker& worker) { FillWorld(worker); }) {}

void Painter::WarmUp() {
    for (size_t shape = 0; shape < EnumNames<Shape>().size(); ++shape) {
        for (int detail = 0; detail <= kFinestDetail; ++detail) {
            for (const bool isSharp : {false, true}) SharedMesh(static_cast<Shape>(shape), detail, isSharp);
        }
    }
    _shading.PaintAllSheets();
    for (Batch& half : _solids) half.Reserve(kCrowdedVertices / 2);
    _fringes.Reserve(kCrowdedVertices / 2);
    _broadFringes.Reserve(kCrowdedVertices / 8);

    // Drivers finish compiling a shader when it first draws into a kind of target.
    constexpr int kOfSheet = static_cast<int>(Pattern::Dots);
    constexpr int kOfGrid = static_cast<int>(Pattern::Checks);
    const auto rehearseUnshadowed = [this] {
        Begin(View({}, {}, 1), {}, kNothing);
        Rehearse({{0}, {kOfSheet}, {kOfGrid}}, false);
        Rehearse({{0}, {kOfSheet}}, true);
    };
    UseEasel(Vector2(kUsualEaselSize));
    rehearseUnshadowed();
    Gpu::Target::BindWindow(Vector2(16));
    rehearseUnshadowed();
    Rehearse({{0, true}, {kOfSheet, true}, {kOfGrid, true}}, false);
    Rehearse({{0, true}}, true);
}

void Painter::Rehearse(std::initializer_list<Batch::State> states, bool isBlended) {
    Batch& batch = _solids.front();
    batch.Clear();
    for (const Batch::State state : states) {
        batch.Use(state);
        batch.AddQuad({});
    }
    Paint(batch, isBlended);
}

void Painter::PaintWorld(const View& view, const Lighting& light) {
    if (!_isSoftware || !_shadows.IsRecentFor(view)) _shadows.Cast(view, light.TowardsSun());
    Gpu::Target::BindWindow(view.Size);
    Begin(view, light, light.Horizon.WithAlpha(1));
    _holdsWorld = true;
    _worldLight = light;
    PerRun<Sight>().LookFrom(view.Position);
    Gather(view, light, true, &PerRun<Sight>());
    FitBudget();

    // The batches are filled on another thread while the one before each is painted, since a software driver works
    // out the triangles on this one, and each is handed over as soon as it is painted. Many pixels in few triangles
    // come first, so that the driver's own threads fill them while the rest is got ready: they are few enough for this
    // thread to fill while the filler begins on the rest. The sky comes after the solids, which hide much of it.
    // A mesh is made when first used, and from here on both threads use meshes.
    for (const Item& item : _broadItems) MeshOf(item);
    _filledView.emplace(view);
    _filler.Start();
    SortForPainting(_broadItems);
    _broadFringes.Clear();
    Fill(_broad, _broadItems, view, &_broadFringes);
    Paint(_broad, false);
    HandOver();
    _filler.WaitFor(kHalfOfSolidsFilled);
    Paint(_solids[0], false);
    HandOver();
    _filler.WaitFor(kSolidsFilled);
    Paint(_solids[1], false);
    PaintSky(view, light);
    HandOver();
    Paint(_broadFringes, true);
    Paint(_fringes, true);
    HandOver();
    _filler.WaitFor(kAllFilled);
    Paint(_seeThrough, true);
    Paint(_faded, true, true);
    HandOver();
}

/// On the filler's thread, while `PaintWorld` fills the broad meshes, and then paints and waits for each stage. Both
/// threads only read the meshes' places, which `Gather` has brought up to date; nothing else touches the scene.
void Painter::FillWorld(Worker& worker) {
    const View& view = *_filledView;
    _fringes.Clear();
    SortForPainting(_solidItems);
    const std::span<Item> solids(_solidItems);
    const size_t middle = Middle(solids);
    Fill(_solids[0], solids.first(middle), view, &_fringes);
    worker.Reach(kHalfOfSolidsFilled);
    Fill(_solids[1], solids.subspan(middle), view, &_fringes);
    worker.Reach(kSolidsFilled);
    AddBlobShadows(_seeThrough, view);
    SortForPainting(_seeThroughItems);
    Fill(_seeThrough, _seeThroughItems, view);
    AddEffects(_seeThrough, view, kEffectsDepth, &PerRun<Sight>());
    SortForPainting(_fadedItems);
    Fill(_faded, _fadedItems, view);
    worker.Reach(kAllFilled);
}

void Painter::RepaintSeeThrough(const View& view) {
    _shading.Begin(view, _worldLight, _shadows);
    glEnable(GL_BLEND);
    for (const Batch* batch : {&_seeThrough, &_faded}) {
        glDepthMask(batch == &_faded);
        for (const Batch::Run& run : batch->Runs()) {
            _shading.Use(run.State, true);
            batch->Draw(run);
        }
    }
}

void Painter::PrepareNextFrame(const View& view, const Lighting& light) {
    if (!_isSoftware || _shadows.IsRecentFor(view, 1)) return;
    HandOver();
    _shadows.Cast(view, light.TowardsSun());
    Gpu::Target::BindWindow(view.Size);
}

const Gpu::Target& Painter::UseEasel(Vector2 size) {
    const Vector2 needed = _easel ? glm::max(size, _easel->Size()) : size;
    if (!_easel || needed != _easel->Size()) _easel.emplace(needed);
    _easel->Bind();
    glViewport(0, 0, ToInt(size.x), ToInt(size.y));
    return *_easel;
}

void Painter::PaintStudio(const View& view) {
    const Lighting light = Lighting::Studio(view.Rotation);
    Begin(view, light, kNothing);
    Gather(view, light, false);
    PaintWithoutSky(view);
    AddEffects(_seeThrough, view, view.Far);
    Paint(_seeThrough, true);
}

void Painter::PaintModel(const View& view, std::span<MeshRenderer* const> model) {
    Begin(view, Lighting::Studio(view.Rotation), kNothing);
    for (const MeshRenderer* renderer : model) Consider(*renderer, renderer->Bounds(), view, false);
    PaintWithoutSky(view);
    Paint(_seeThrough, true);
}

float Painter::FinenessOf(const Item& item) const {
    return Lerp(1, _fineness, (item.Distance - kCloseUp) / kCloseUp * 2);
}

const Mesh& Painter::MeshOf(const Item& item) {
    const Form& form = item.Renderer->Form();
    const float pixelsPerUnit = item.PixelsPerUnit * FinenessOf(item);
    return SharedMesh(form.Shape, DetailFor(form, pixelsPerUnit), IsSharpAt(form, pixelsPerUnit));
}

void Painter::FitBudget() {
    const auto countTriangles = [this] {
        size_t count = 0;
        for (const Item& item : _broadItems) count += MeshOf(item).Triangles.size();
        for (const Item& item : _solidItems) count += MeshOf(item).Triangles.size();
        return count;
    };
    while (_isSoftware && _fineness > kLeastFineness && countTriangles() > kSoftwareTriangles) _fineness *= 0.8f;
}

void Painter::Begin(const View& view, const Lighting& light, Color background) {
    _fineness = 1;
    _holdsWorld = false;
    _broadItems.clear();
    _solidItems.clear();
    _seeThroughItems.clear();
    _fadedItems.clear();
    _broad.Clear();
    for (Batch& half : _solids) half.Clear();
    _seeThrough.Clear();
    _faded.Clear();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(background.R, background.G, background.B, background.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _shading.Begin(view, light, _shadows);
}

void Painter::Gather(const View& view, const Lighting& light, bool hasShadows, Sight* sight) {
    const Frustum sunlit(_shadows.WorldToClip());
    PerRun<RenderScene>().ForEachMeshIn(Frustum(view.WorldToClip), [&](const MeshRenderer& renderer, Vector4 bounds) {
        const bool isBeyondFog = Dot(Vector3(bounds) - view.Position, view.Forward) - bounds.w > light.Fog.y;
        if (isBeyondFog && renderer.Material().Haze >= 1) return;
        const bool isRing = renderer.Form().Shape == Shape::Torus;
        const bool mayFade = sight && sight->Concerns(&renderer, bounds);
        const float opacity =
            mayFade ? sight->OpacityOf(&renderer, renderer.Object(), bounds, BoxOf(renderer), isRing) : 1;
        Consider(renderer, bounds, view, hasShadows && sunlit.Touches(bounds), opacity);
    });
}

void Painter::Consider(const MeshRenderer& renderer, Vector4 bounds, const View& view, bool isShadowed, float opacity) {
    const Material& material = renderer.Material();
    const Form& form = renderer.Form();
    const float distance = Distance(Vector3(bounds), view.Position);
    const float pixels = bounds.w * view.PixelsPerUnit / std::max(distance - bounds.w / 2, 1.f);
    if (!(pixels >= kSmallestSpeck) || material.Opacity() <= 0) return;

    const float scale = 2 * pixels / Length(form.Size);
    const int sheet = static_cast<int>(material.BaseMap.Pattern);
    const bool isSea = form.Shape == Shape::Plane;
    Item item{&renderer, {sheet}, scale / (1 + distance / kCoarseningDistance), distance, opacity};
    if (material.IsSeeThrough()) {
        item.Group = isSea ? 0 : 1;
        item.Order = -distance;
        return _seeThroughItems.push_back(item);
    }
    if (opacity < 1) {
        item.Order = distance;
        return _fadedItems.push_back(item);
    }

    // What hides most comes first: nearby floors from the highest down, then near before far, the sea last.
    item.State.IsShadowed = isShadowed && material.Glow < 1 && !isSea;
    const Vector3 size = form.Size * scale;
    if (std::max({size.x * size.y, size.y * size.z, size.z * size.x}) > kBroadShare * view.Size.x * view.Size.y) {
        const float height = HeightOf(renderer);
        const bool isFloor = height * kFloorFlatness < 2 * bounds.w && item.State.IsShadowed;
        item.Group = isSea ? kSeas : (isFloor ? kFloors : kBulk);
        item.Order = isFloor ? -(bounds.y + height / 2) : distance;
        return _broadItems.push_back(item);
    }
    item.Group = (item.State.IsShadowed ? 0 : Batch::kParticleSheet) - sheet;
    item.Order = distance;
    _solidItems.push_back(item);
}

void Painter::SortForPainting(std::span<Item> items) {
    std::ranges::sort(items, {}, [](const Item& item) { return std::pair(item.Group, item.Order); });
}

/// Where to split the items into two runs of about as many triangles.
size_t Painter::Middle(std::span<const Item> items) {
    size_t triangles = 0;
    for (const Item& item : items) triangles += MeshOf(item).Triangles.size();
    size_t before = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        before += MeshOf(items[i]).Triangles.size();
        if (2 * before >= triangles) return i + 1;
    }
    return items.size();
}

void Painter::Fill(Batch& batch, std::span<const Item> items, const View& view, Batch* fringes) {
    for (const Item& item : items) {
        const MeshRenderer& renderer = *item.Renderer;
        const Mesh& mesh = MeshOf(item);
        batch.Use(item.State);
        batch.AddSurface(renderer, mesh, renderer.Object().DrawnMatrix(), view.Position, item.Opacity);
        const float shortest = kShortestFringe / (FinenessOf(item) * FinenessOf(item));
        const bool isLarge = item.PixelsPerUnit * Length(renderer.Form().Size) > 3 * shortest;
        if (!fringes || !isLarge) continue;
        // A fringe is shadowed where its mesh is: elsewhere, looking up the shadow would be wasted on every pixel.
        fringes->Use({.IsShadowed = item.State.IsShadowed});
        batch.AddFringeTo(*fringes, mesh, view, shortest);
    }
}

/// Paints the solids, and leaves what is see-through in its batch.
void Painter::PaintWithoutSky(const View& view) {
    std::ranges::copy(_broadItems, std::back_inserter(_solidItems));
    for (Item& item : _solidItems) item.PixelsPerUnit *= kStudioFineness;
    SortForPainting(_solidItems);
    Fill(_solids[0], _solidItems, view);
    Paint(_solids[0], false);
    SortForPainting(_seeThroughItems);
    Fill(_seeThrough, _seeThroughItems, view);
}

/// Below the horizon the sky is all of one colour, which `Begin` has laid down.
void Painter::PaintSky(const View& view, const Lighting& light) {
    const Vector2 slope = view.Size / (2 * view.PixelsPerUnit);
    const auto corner = [&](float x, float y) {
        return Batch::Vertex{{x, y, 0}, view.Forward + view.Right * (x * slope.x) + view.Up * (y * slope.y)};
    };
    const auto horizon = [&](float x) {
        const float height = view.Up.y > 0 ? -corner(x, 0).Normal.y / (view.Up.y * slope.y) : -1;
        return corner(x, std::clamp(height, -1.f, 1.f));
    };
    _sky.Clear();
    _sky.Use({});
    _sky.AddQuad({horizon(-1), corner(-1, 1), corner(1, 1), horizon(1)});
    _sky.Upload();

    glDepthMask(GL_FALSE);
    _skyProgram.Use();
    _skyProgram.Set("zenith", Gpu::Rgb(light.Zenith));
    _skyProgram.Set("horizon", Gpu::Rgb(light.Horizon));
    _skyProgram.Set("glare", Gpu::Rgb(light.Glare));
    _skyProgram.Set("towardsSun", light.TowardsSun());
    _sky.Draw(_sky.Runs().front());
}

void Painter::Paint(Batch& batch, bool isBlended, bool writesDepth) {
    (isBlended ? glEnable : glDisable)(GL_BLEND);
    glDepthMask(!isBlended || writesDepth);
    batch.Upload();
    for (const Batch::Run& run : batch.Runs()) {
        _shading.Use(run.State, isBlended);
        batch.Draw(run);
    }
}

/// Lets a software driver's threads start on what has been painted. A graphics processor is better left to itself.
void Painter::HandOver() const {
    if (_isSoftware) glFlush();
}

}  // namespace hop
