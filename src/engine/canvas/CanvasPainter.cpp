/*
 * Builds meshes of the canvases and draws them with one program for each shading, the world ones
 * for a view and the overlay for the screen. The overlay pass also gathers the areas of the
 * buttons and sticks, and the world pass leaves out labels that would lie under those last
 * gathered. An overlay that matches the one before is kept as a picture, and from then on only the
 * cells that hold something are copied to the window. The programs, buffers and atlas texture are
 * made on first use and shared by both passes.
 */
#include "engine/canvas/CanvasPainter.h"

#include <cstring>

#include <GLES3/gl3.h>

#include "engine/base/PerRun.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Joystick.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/render/Sight.h"
#include "engine/world/Engine.h"

namespace hop {
namespace {

using Vertex = CanvasMesh::Vertex;
using Shading = CanvasMesh::Shading;
using Kind = Gpu::Attribute::Kind;

// What is the same over a whole shape is passed `flat`; only the point and the fill are blended
// between corners, the latter for gradients. The copy program uses this shader too, for the
// position alone.
constexpr std::string_view kVertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inPoint;
layout(location = 2) in vec4 inShape;
layout(location = 3) in float inBlur;
layout(location = 4) in vec4 inFill;
layout(location = 5) in vec4 inEdge;
out vec2 point;
out vec4 fill;
flat out vec4 shape;
flat out float blur;
flat out vec4 edge;

void main() {
    gl_Position = toClip * vec4(inPosition, 1.0);
    point = inPoint;
    fill = inFill;
    shape = inShape;
    blur = inBlur;
    edge = inEdge;
})";

// A texel of 128/255 lies on the outline, and `outside` is the distance from it in texels, less
// the growth in `shape.z`. The length of `dFdx` is the texels to a pixel, so the edge is one pixel
// wide at any size: at 4 texels to a pixel, 1 texel outside leaves 0.25.
constexpr std::string_view kGlyphShader = R"(
uniform sampler2D image;
in vec2 point;
in vec4 fill;
flat in vec4 shape;
out vec4 result;

void main() {
    float outside = (128.0 / 255.0 - textureLod(image, point / ATLAS_SIZE, 0.0).r) * 2.0 * SPREAD - shape.z;
    result = fill * clamp(0.5 - outside / length(dFdx(point)), 0.0, 1.0);
})";

// `outside` is the distance to a rounded outline, negative within. For half a size of 50 by 20 and
// a radius of 10, `shape` starts with 40, 10, 10; at (50, 0) the corner is (10, -10), the distance
// 0 and the cover a half. Closer to the outline than `shape.w`, the edge's colour takes over; a
// huge negative value there leaves only the fill.
constexpr std::string_view kPanelShader = R"(
in vec2 point;
in vec4 fill;
flat in vec4 shape;
flat in float blur;
flat in vec4 edge;
out vec4 result;

void main() {
    vec2 corner = abs(point) - shape.xy;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shape.z;

    float sharpness = 1.0 / max(length(dFdx(point)), blur);
    float inBody = clamp(0.5 - outside * sharpness, 0.0, 1.0);
    float inBorder = clamp(0.5 - (outside + shape.w) * sharpness, 0.0, 1.0);
    result = mix(edge, fill, inBorder) * inBody;
})";

constexpr std::string_view kFlatShader = R"(
in vec4 fill;
out vec4 result;

void main() {
    result = fill;
})";

constexpr std::string_view kPictureShader = R"(
uniform sampler2D image;
in vec2 point;
in vec4 fill;
out vec4 result;

void main() {
    result = texture(image, point) * fill;
})";

/// Takes each pixel from the same place of a picture of the screen.
constexpr std::string_view kCopyShader = R"(
uniform sampler2D image;
out vec4 result;

void main() {
    result = texelFetch(image, ivec2(gl_FragCoord.xy), 0);
})";

/// The still overlay is copied in squares of so many pixels that hold anything.
constexpr int kCoverCell = 32;

/// Nearer than this, a label that faces the camera keeps the size that it has here, so that it stays readable rather
/// than fill the view.
constexpr float kNearestSized = 5;

/// Where given, it gathers the areas of the buttons and the stick that it draws.
void AddCanvas(const Canvas& canvas, CanvasMesh& mesh, float opacity = 1, std::vector<Rect>* controls = nullptr) {
    // One reference, so that the walk's callback holds it without allocating.
    const struct {
        CanvasMesh& Mesh;
        float Opacity;
        std::vector<Rect>* Controls;
    } job{mesh, opacity, controls};
    WalkCanvas(canvas, Pose::Animated, [&job](const SceneObject& object, Placement placement) {
        placement.Alpha *= job.Opacity;
        ForEachWidget(object, [&](const Widget& widget) { widget.Draw(job.Mesh, placement); });
        // Controls that have faded out draw nothing, and must not keep labels away.
        if (!job.Controls || placement.Alpha <= 0) return;
        if (const auto* button = object.Get<Button>(); button && button->IsLive())
            job.Controls->push_back(placement.Bounds().Within(placement.Clip));
        const SceneObject* above = object.Parent();
        const auto* stick = above ? above->Get<Joystick>() : nullptr;
        if (stick && stick->IsLive() && stick->IsRing(object)) job.Controls->push_back(placement.Bounds());
    });
    // Glyphs that still wait are in no batch yet, and would not be drawn.
    mesh.Finish();
}

/// The part of the screen, in pixels, that a world canvas covers; empty when it lies behind the viewer.
Rect OnScreen(const Canvas& canvas, const Matrix4& toWorld, const View& view) {
    const Vector2 half = canvas.RootPlacement().Size / 2.f;
    Rect area{Vector2(Placement::kBoundless), Vector2(-Placement::kBoundless)};
    for (const Vector2& corner : {-half, half, Vector2(-half.x, half.y), Vector2(half.x, -half.y)}) {
        const Vector4 clip = view.WorldToClip * (toWorld * Vector4(corner, 0, 1));
        // One corner behind the viewer is enough to give up, since dividing by such a `w` would
        // mirror it.
        if (clip.w <= 0) return {};
        const Vector2 pixel = (Vector2(clip) / clip.w * 0.5f + 0.5f) * view.Size;
        area = {glm::min(area.Min, pixel), glm::max(area.Max, pixel)};
    }
    return area;
}

/// What a world canvas keeps of its opacity, so as not to hide whom the camera keeps in sight. Its panels lie on one
/// another and each is faded, so it fades as far again.
float OpacityOf(const Canvas& canvas, const Matrix4& toWorld) {
    Sight& sight = PerRun<Sight>();
    const Vector2 size = canvas.RootPlacement().Size;
    const Matrix4 box = toWorld * Compose({}, {}, {size, 1});
    const Vector4 sphere{Vector3(toWorld[3]), Length(Vector3(box[0]) + Vector3(box[1])) / 2};
    if (!sight.Concerns(&canvas, sphere)) return 1;
    const float opacity = sight.OpacityOf(&canvas, canvas.Object(), sphere, box);
    // 0.5 becomes 0.25 on each panel, so that two on one another still let 0.56 through.
    return opacity * opacity;
}

}  // namespace

// The programs stand in the order of `Shading`, whose values index them, and the attributes in the
// order of the vertex shader's locations. Change either side only with the other.
CanvasPainter::Resources::Resources()
    : Programs{Gpu::Program(kVertexShader, kPanelShader),
               Gpu::Program(kVertexShader, kGlyphShader,
                            Format("#define ATLAS_SIZE {}.0\n#define SPREAD {}.0", Fonts::kAtlasSize, Fonts::kSpread)),
               Gpu::Program(kVertexShader, kFlatShader), Gpu::Program(kVertexShader, kPictureShader)},
      Copy(kVertexShader, kCopyShader),
      Geometry(sizeof(Vertex), {{Kind::Float, 3, offsetof(Vertex, Position)},
                                {Kind::Float, 2, offsetof(Vertex, Point)},
                                {Kind::Float, 4, offsetof(Vertex, Shape)},
                                {Kind::Float, 1, offsetof(Vertex, Blur)},
                                {Kind::Byte, 4, offsetof(Vertex, Fill)},
                                {Kind::Byte, 4, offsetof(Vertex, Edge)}}),
      Atlas(Fonts::kAtlasSize, Fonts::kAtlasSize, Gpu::Texture::Format::Grey) {}

// `DrawWorld` goes by the controls of whichever overlay was drawn last, and before the first there
// are none.
CanvasPainter::CanvasPainter() {
    Screen::WorldPass().Add(this, [this](const View& view) { DrawWorld(view); });
    Screen::OverlayPass().Add(this, [this] { DrawOverlay(); });
    Screen::Rehearsal().Add(this, [this] { Rehearse(); });
}

// Draws with the programs ahead of need, as a driver may finish its code only at the first draw in
// a given state. The three indices are all 0, so the triangle has no area and leaves no pixel.
void CanvasPainter::Rehearse() {
    if (!_gpu) _gpu.emplace();
    const Vertex nowhere{};
    _gpu->Geometry.Upload(std::as_bytes(std::span(&nowhere, 1)), std::array<uint32_t, 3>{});
    const auto draw = [this](Shading shading, const Gpu::Texture& texture) {
        texture.Bind();
        _gpu->Programs[static_cast<size_t>(shading)].Use();
        _gpu->Geometry.Draw(0, 3);
    };
    for (const Shading shading : {Shading::Panel, Shading::Glyph, Shading::Flat}) draw(shading, _gpu->Atlas);
    // With the depth test on, this stands for the world pass, which draws neither pictures nor the
    // still overlay.
    if (glIsEnabled(GL_DEPTH_TEST)) return;

    // The still overlay is drawn into a picture of the screen, whose sides are seldom powers of two.
    const Gpu::Texture still(24, 24, Gpu::Texture::Format::Rgba);
    const Gpu::Target stillTarget(still);
    stillTarget.Bind();
    for (const Shading shading : {Shading::Panel, Shading::Glyph, Shading::Flat}) draw(shading, _gpu->Atlas);

    // A software driver has other code for a side that is a power of two, and for a texture with mipmaps.
    for (const Vector2& size : {Vector2(16, 16), Vector2(24, 24), Vector2(24, 16)}) {
        Gpu::Texture picture(ToInt(size.x), ToInt(size.y), Gpu::Texture::Format::Rgba);
        Gpu::Target(size * 2.f).ResolveInto(Gpu::Target(picture));
        for (const bool hasMipmaps : {false, true}) {
            if (hasMipmaps) picture.MakeMipmaps();
            stillTarget.Bind();
            draw(Shading::Picture, picture);
            Gpu::Target::BindWindow(size);
            draw(Shading::Picture, picture);
        }
    }
    still.Bind();
    _gpu->Copy.Use();
    _gpu->Geometry.Draw(0, 3);
}

void CanvasPainter::DrawWorld(const View& view) {
    _inView.clear();
    std::ranges::copy_if(Canvas::All(), std::back_inserter(_inView),
                         [&](const Canvas* canvas) { return canvas->IsSeenFrom(view); });
    // Farthest first, as nearer ones are blended over them. The lifts go by index, so the order
    // must be settled before they are asked for.
    std::ranges::sort(_inView, std::greater(),
                      [&](const Canvas* canvas) { return Dot(canvas->Object().Position(), view.Forward); });

    _worldMesh.Clear();
    // The controls lie over the screen, not over another drawing of the world, as for a picture.
    const bool isScreen = view.Size == Engine::ScreenSize();
    const std::span<const float> lifts = _clearance.Lifts(view, _inView);
    for (size_t i = 0; i < _inView.size(); ++i) {
        const Canvas& canvas = *_inView[i];
        Matrix4 toWorld = canvas.ToWorld(view.Rotation);
        toWorld[3] += Vector4(view.Up * lifts[i], 0);
        if (canvas.FacesCamera()) {
            const float depth = Dot(Vector3(toWorld[3]) - view.Position, view.Forward);
            const float shrink = std::clamp(depth / kNearestSized, 0.f, 1.f);
            // Only the axes shrink, not the position: at a depth of 2.5 the label is halved, and
            // looks as large as at 5.
            for (int axis = 0; axis < 3; ++axis) toWorld[axis] *= shrink;
            // Under the controls it would hide them, and read as one of them.
            if (isScreen && IsUnderControls(OnScreen(canvas, toWorld, view))) continue;
        }
        // Vertices are transformed as they are added, so this comes before the canvas.
        _worldMesh.SetTransform(toWorld);
        AddCanvas(canvas, _worldMesh, OpacityOf(canvas, toWorld));
    }
    // No pictures are handed over, so `Submit` passes over picture batches here.
    Submit(_worldMesh, view.WorldToClip, {});
}

bool CanvasPainter::IsUnderControls(const Rect& area) const {
    return area.IsEmpty() ||
           std::ranges::any_of(_controls, [&](const Rect& control) { return !area.Within(control).IsEmpty(); });
}

void CanvasPainter::DrawOverlay() {
    _overlayMesh.Clear();
    _controls.clear();
    for (const Canvas* canvas : Canvas::All()) {
        if (canvas->IsOverlay()) AddCanvas(*canvas, _overlayMesh, 1, &_controls);
    }

    _pictures.clear();
    _pictureStates.clear();
    for (const CanvasMesh::Batch& batch : _overlayMesh.Batches()) {
        if (!batch.Sprite) continue;
        // Fetched before the state is set below, and in the order of the batches, which is how
        // `Submit` hands them out. `DrawnInFrame` joins the comparison, as a picture can change
        // while the mesh does not.
        _pictures.push_back(batch.Sprite->Pixels());
        _pictureStates.emplace_back(_pictures.back(), batch.Sprite->DrawnInFrame());
    }
    // Drawing a picture's pixels has left the state in disarray.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // From pixels to clip space: on a screen 1920 wide, an x of 0 becomes -1 and 1920 becomes 1.
    const Matrix4 toClip = Compose({-1, -1, 0}, {}, {2.f / Engine::ScreenSize(), 1});
    if (_overlayMesh.Batches().empty()) return;
    if (!_gpu) _gpu.emplace();
    // A changed overlay is drawn straight to the window; only when the next one is the same is it
    // worth a picture. One that changes in every frame never pays for that.
    if (!_still.IsUnchanged(_overlayMesh, _pictureStates, PerRun<Fonts>().AtlasVersion())) {
        Submit(_overlayMesh, toClip, _pictures);
    } else {
        DrawStillOverlay(toClip);
    }
}

void CanvasPainter::DrawStillOverlay(const Matrix4& toClip) {
    const Vector2 screen = Engine::ScreenSize();
    if (!_still.Image || _still.Image->Size() != screen) {
        // The target is built on the image, so it goes first.
        _still.Target.reset();
        _still.Image.emplace(ToInt(screen.x), ToInt(screen.y), Gpu::Texture::Format::Rgba);
        _still.Target.emplace(*_still.Image);
        _still.IsDrawn = false;
    }
    if (!_still.IsDrawn) {
        _still.Target->Bind();
        // Transparent black, so that the picture holds the overlay alone and can be blended over
        // the world.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        Submit(_overlayMesh, toClip, _pictures);
        Gpu::Target::BindWindow(screen);
        _still.CoverWhatIsDrawn(_overlayMesh, screen);
        _still.IsDrawn = true;
    }
    if (_still.CoverIndices.empty()) return;
    _gpu->Copy.Use();
    _gpu->Copy.Set("toClip", toClip);
    _still.Image->Bind();
    _gpu->Geometry.Upload(std::as_bytes(std::span(_still.Cover)), _still.CoverIndices);
    _gpu->Geometry.Draw(0, _still.CoverIndices.size());
}

// More than a question: a mismatch stores the new overlay and has the picture drawn again. The
// short comparisons come first, and the sizes must match before the bytes are compared. Bytes that
// differ for equal numbers only cost a redraw.
bool CanvasPainter::StillOverlay::IsUnchanged(const CanvasMesh& mesh, std::span<const PictureState> pictures,
                                              int atlasVersion) {
    const auto isSameBatch = [](const CanvasMesh::Batch& a, const CanvasMesh::Batch& b) {
        return a.Kind == b.Kind && a.Sprite == b.Sprite && a.FirstIndex == b.FirstIndex && a.IndexCount == b.IndexCount;
    };
    const std::span<const Vertex> vertices = mesh.Vertices();
    const bool isUnchanged =
        atlasVersion == AtlasVersion && std::ranges::equal(pictures, Pictures) &&
        std::ranges::equal(mesh.Indices(), Indices) && std::ranges::equal(mesh.Batches(), Batches, isSameBatch) &&
        vertices.size() == Vertices.size() && std::memcmp(vertices.data(), Vertices.data(), vertices.size_bytes()) == 0;
    if (isUnchanged) return true;

    AtlasVersion = atlasVersion;
    Pictures.assign(pictures.begin(), pictures.end());
    Indices.assign(mesh.Indices().begin(), mesh.Indices().end());
    Batches.assign(mesh.Batches().begin(), mesh.Batches().end());
    Vertices.assign(vertices.begin(), vertices.end());
    IsDrawn = false;
    return false;
}

void CanvasPainter::StillOverlay::CoverWhatIsDrawn(const CanvasMesh& mesh, Vector2 screen) {
    const glm::ivec2 cells = glm::ivec2(glm::ceil(screen / float{kCoverCell}));
    Cells.assign(static_cast<size_t>(cells.x) * cells.y, 0);
    const std::span<const Vertex> vertices = mesh.Vertices();
    const std::span<const uint32_t> indices = mesh.Indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vector2 least(vertices[indices[i]].Position);
        Vector2 most = least;
        for (size_t corner = 1; corner < 3; ++corner) {
            least = glm::min(least, Vector2(vertices[indices[i + corner]].Position));
            most = glm::max(most, Vector2(vertices[indices[i + corner]].Position));
        }
        // The whole box around a triangle counts, which may mark too much but not too little: from
        // 40 to 100 is cells 1 to 3. What reaches past the screen is brought to its edge, which
        // keeps the index in range.
        const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(least / float{kCoverCell})), glm::ivec2(0), cells - 1);
        const glm::ivec2 to = glm::clamp(glm::ivec2(glm::floor(most / float{kCoverCell})), glm::ivec2(0), cells - 1);
        for (int y = from.y; y <= to.y; ++y) {
            std::fill_n(&Cells[static_cast<size_t>(y) * cells.x + from.x], to.x - from.x + 1, 1);
        }
    }

    // A quad for each run of cells in a row.
    Cover.clear();
    CoverIndices.clear();
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x) {
            if (!Cells[static_cast<size_t>(y) * cells.x + x]) continue;
            const int start = x;
            while (x + 1 < cells.x && Cells[static_cast<size_t>(y) * cells.x + x + 1]) ++x;
            // Cells 2 to 4 become one quad from 64 to 160. The quads do not overlap, or
            // translucent pixels would be blended twice.
            const Vector2 low = Vector2(start, y) * float{kCoverCell};
            // On a screen 1080 high, the 34th row ends there and not at 1088.
            const Vector2 high = glm::min(Vector2(x + 1, y + 1) * float{kCoverCell}, screen);
            const auto first = static_cast<uint32_t>(Cover.size());
            for (const Vector2& corner : {low, Vector2(high.x, low.y), high, Vector2(low.x, high.y)}) {
                Cover.push_back({.Position = Vector3(corner, 0)});
            }
            for (const uint32_t offset : {0, 1, 2, 0, 2, 3}) CoverIndices.push_back(first + offset);
        }
    }
}

void CanvasPainter::Submit(const CanvasMesh& mesh, const Matrix4& toClip,
                           std::span<const Gpu::Texture* const> pictures) {
    if (mesh.Batches().empty()) return;
    if (!_gpu) _gpu.emplace();

    const Fonts& fonts = PerRun<Fonts>();
    // Stores the new version as it compares, so the atlas goes up once for each change. It has a
    // byte to a texel, so its size over its width gives the rows to send.
    if (std::exchange(_gpu->AtlasVersion, fonts.AtlasVersion()) != fonts.AtlasVersion()) {
        const int rows = static_cast<int>(fonts.Atlas().size()) / Fonts::kAtlasSize;
        _gpu->Atlas.Update(0, 0, Fonts::kAtlasSize, rows, fonts.Atlas().data());
    }
    for (const Gpu::Program& program : _gpu->Programs) {
        program.Use();
        program.Set("toClip", toClip);
    }
    _gpu->Geometry.Upload(std::as_bytes(mesh.Vertices()), mesh.Indices());

    auto nextPicture = pictures.begin();
    for (const CanvasMesh::Batch& batch : mesh.Batches()) {
        const Gpu::Texture* texture = &_gpu->Atlas;
        // Each picture batch takes the next one, so they must come in the order of the batches. A
        // batch left without one is skipped. The other kinds bind the atlas, which only the glyph
        // shader reads.
        if (batch.Kind == Shading::Picture) texture = nextPicture == pictures.end() ? nullptr : *nextPicture++;
        if (!texture) continue;
        texture->Bind();
        _gpu->Programs[static_cast<size_t>(batch.Kind)].Use();
        _gpu->Geometry.Draw(batch.FirstIndex, batch.IndexCount);
    }
}

}  // namespace hop
