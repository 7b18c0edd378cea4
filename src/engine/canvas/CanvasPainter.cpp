#include "engine/canvas/CanvasPainter.h"

#include <GLES3/gl3.h>

#include "engine/base/PerRun.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/world/Engine.h"

namespace hop {
namespace {

using Vertex = CanvasMesh::Vertex;
using Shading = CanvasMesh::Shading;
using Kind = Gpu::Attribute::Kind;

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

void AddCanvas(const Canvas& canvas, CanvasMesh& mesh) {
    WalkCanvas(canvas, Pose::Animated, [&](const SceneObject& object, const Placement& placement) {
        ForEachWidget(object, [&](const Widget& widget) { widget.Draw(mesh, placement); });
    });
    mesh.Finish();
}

}  // namespace

CanvasPainter::Resources::Resources()
    : Programs{Gpu::Program(kVertexShader, kPanelShader),
               Gpu::Program(kVertexShader, kGlyphShader,
                            Format("#define ATLAS_SIZE {}.0\n#define SPREAD {}.0", Fonts::kAtlasSize, Fonts::kSpread)),
               Gpu::Program(kVertexShader, kFlatShader), Gpu::Program(kVertexShader, kPictureShader)},
      Geometry(sizeof(Vertex), {{Kind::Float, 3, offsetof(Vertex, Position)},
                                {Kind::Float, 2, offsetof(Vertex, Point)},
                                {Kind::Float, 4, offsetof(Vertex, Shape)},
                                {Kind::Float, 1, offsetof(Vertex, Blur)},
                                {Kind::Byte, 4, offsetof(Vertex, Fill)},
                                {Kind::Byte, 4, offsetof(Vertex, Edge)}}),
      Atlas(Fonts::kAtlasSize, Fonts::kAtlasSize, Gpu::Texture::Format::Grey) {}

CanvasPainter::CanvasPainter() {
    Screen::WorldPass().Add(this, [this](const View& view) { DrawWorld(view); });
    Screen::OverlayPass().Add(this, [this] { DrawOverlay(); });
    Screen::Rehearsal().Add(this, [this] { Rehearse(); });
}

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
    if (glIsEnabled(GL_DEPTH_TEST)) return;

    // A software driver has other code for a side that is a power of two, and for a texture with mipmaps.
    for (const Vector2& size : {Vector2(16, 16), Vector2(24, 24), Vector2(24, 16)}) {
        Gpu::Texture picture(ToInt(size.x), ToInt(size.y), Gpu::Texture::Format::Rgba);
        Gpu::Target(size * 2.f).ResolveInto(Gpu::Target(picture));
        Gpu::Target::BindWindow(size);
        draw(Shading::Picture, picture);
        picture.MakeMipmaps();
        draw(Shading::Picture, picture);
    }
}

void CanvasPainter::DrawWorld(const View& view) {
    _inView.clear();
    std::ranges::copy_if(Canvas::All(), std::back_inserter(_inView),
                         [&](const Canvas* canvas) { return canvas->IsSeenFrom(view); });
    std::ranges::sort(_inView, std::greater(),
                      [&](const Canvas* canvas) { return Dot(canvas->Object().Position(), view.Forward); });

    _worldMesh.Clear();
    const std::span<const float> lifts = _clearance.Lifts(view, _inView);
    for (size_t i = 0; i < _inView.size(); ++i) {
        Matrix4 toWorld = _inView[i]->ToWorld(view.Rotation);
        toWorld[3] += Vector4(view.Up * lifts[i], 0);
        _worldMesh.SetTransform(toWorld);
        AddCanvas(*_inView[i], _worldMesh);
    }
    Submit(_worldMesh, view.WorldToClip, {});
}

void CanvasPainter::DrawOverlay() {
    _overlayMesh.Clear();
    for (const Canvas* canvas : Canvas::All()) {
        if (canvas->IsOverlay()) AddCanvas(*canvas, _overlayMesh);
    }

    _pictures.clear();
    for (const CanvasMesh::Batch& batch : _overlayMesh.Batches()) {
        if (batch.Sprite) _pictures.push_back(batch.Sprite->Pixels());
    }
    // Drawing a picture's pixels has left the state in disarray.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Submit(_overlayMesh, Compose({-1, -1, 0}, {}, {2.f / Engine::ScreenSize(), 1}), _pictures);
}

void CanvasPainter::Submit(const CanvasMesh& mesh, const Matrix4& toClip,
                           std::span<const Gpu::Texture* const> pictures) {
    if (mesh.Batches().empty()) return;
    if (!_gpu) _gpu.emplace();

    const Fonts& fonts = PerRun<Fonts>();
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
        if (batch.Kind == Shading::Picture) texture = nextPicture == pictures.end() ? nullptr : *nextPicture++;
        if (!texture) continue;
        texture->Bind();
        _gpu->Programs[static_cast<size_t>(batch.Kind)].Use();
        _gpu->Geometry.Draw(batch.FirstIndex, batch.IndexCount);
    }
}

}  // namespace hop
