#include "playtest/SightMeter.h"

#include <GLES3/gl3.h>

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/Sight.h"
#include "engine/world/Engine.h"

namespace hop {
namespace {

/// The frame is looked at this many pixels wide,
constexpr float kFrameWidth = 320;
/// in the middle of a picture this many times as wide and high, so that what the frame cuts off the subject still
/// counts in its silhouette.
constexpr float kReach = 3;
/// The detail of a mesh of the subject that the frame did not draw, which can only lie outside it.
constexpr int kUndrawnDetail = 2;

// The depth of the solids, then the subject in one colour: green where its silhouette lies, red where it shows.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToClip;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform vec4 tint;
out vec4 result;

void main() {
    result = tint;
})";

void DrawAll(const Batch& batch) {
    for (const Batch::Run& run : batch.Runs()) batch.Draw(run);
}

}  // namespace

SightMeter::SightMeter() : _program(kVertexShader, kFragmentShader) {}

std::optional<SightMeter::Reading> SightMeter::Read() {
    const Sight& sight = PerRun<Sight>();
    const SceneObject* subject = sight.Subject();
    const Camera* camera = Camera::Main();
    Painter& painter = PerRun<Painter>();
    if (!subject || !camera || !painter.HoldsWorld()) return std::nullopt;
    const View frame = camera->CurrentView();
    if (!GatherSubject(*subject, frame.Position)) return std::nullopt;

    const Vector2 size = glm::round(frame.Size * (kFrameWidth / frame.Size.x));
    const Vector2 whole = size * kReach;
    if (!_target || _target->Size() != whole) _target.emplace(whole, 0);
    Viewpoint wider = frame;
    const float halfAngle = frame.FieldOfView * kDegreesToRadians / 2;
    wider.FieldOfView = 2 * std::atan(kReach * std::tan(halfAngle)) * kRadiansToDegrees;
    const View view(wider, whole, frame.Far);

    _target->Bind();
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _program.Use();
    _program.Set("worldToClip", view.WorldToClip);

    // The solids lay down their depth, the subject's among them.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (const Batch* batch : painter.Solids()) DrawAll(*batch);

    // The whole silhouette, and the part of it that is in front and in the frame.
    _subject.Upload();
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glColorMask(GL_FALSE, GL_TRUE, GL_FALSE, GL_FALSE);
    _program.Set("tint", Vector4(1));
    DrawAll(_subject);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    const glm::ivec2 corner = (whole - size) / 2.f;
    glScissor(corner.x, corner.y, ToInt(size.x), ToInt(size.y));
    glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawAll(_subject);

    // What is see-through, and what stands in the world on canvases, dims what lies behind by its own opacity.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    painter.RepaintSeeThrough(view);
    Screen::WorldPass().Invoke(view);
    const auto [seen, silhouette] = Count();

    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Gpu::Target::BindWindow(Engine::ScreenSize());
    return Reading{silhouette > 0 ? static_cast<float>(seen) / static_cast<float>(silhouette) : 0,
                   Distance(frame.Position, sight.Head())};
}

bool SightMeter::GatherSubject(const SceneObject& subject, Vector3 eye) {
    _drawn.clear();
    PerRun<Painter>().ForEachDrawn([&](const MeshRenderer& renderer, const Mesh& mesh) {
        if (renderer.Object().IsWithin(subject)) _drawn.emplace_back(&renderer, &mesh);
    });
    _renderers.clear();
    subject.CollectInChildren(Search::ActiveOnly, _renderers);

    _subject.Clear();
    _subject.Use({});
    bool isShown = false;
    for (const MeshRenderer* renderer : _renderers) {
        // What is see-through about the character, as a shield's bubble, is not its body; it only dims it, below.
        if (!renderer->IsEnabled() || renderer->Material().Opacity() < 1) continue;
        const auto drawn = std::ranges::find(_drawn, renderer, &std::pair<const MeshRenderer*, const Mesh*>::first);
        const Mesh& mesh = drawn != _drawn.end() ? *drawn->second : SharedMesh(renderer->Form().Shape, kUndrawnDetail);
        _subject.AddBare(*renderer, mesh, renderer->Object().DrawnMatrix(), eye);
        isShown = true;
    }
    return isShown;
}

std::pair<int, int> SightMeter::Count() {
    const glm::ivec2 size = _target->Size();
    _pixels.resize(static_cast<size_t>(size.x) * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
    constexpr uint8_t kHalf = 128;
    int seen = 0;
    int silhouette = 0;
    for (const Gpu::Rgba& pixel : _pixels) {
        seen += pixel.R >= kHalf ? 1 : 0;
        silhouette += pixel.G >= kHalf ? 1 : 0;
    }
    return {seen, silhouette};
}

}  // namespace hop
