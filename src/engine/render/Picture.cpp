/*
 * Fills a picture's texture when it is asked for. A live camera's view is painted at most once a
 * frame; a template's portrait is painted once and kept, when `Screen` still has a turn for it.
 * Both are painted on the painter's easel and then resolved into the picture's own texture. For a
 * portrait, `Frame` measures the model's points to place the view.
 */
#include "engine/render/Picture.h"

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/world/Engine.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

constexpr float kPortraitLens = 24;
constexpr float kPortraitMargin = 1.06f;

/// Calls `visit(Vector3)` for points all over the surface of a model.
template <class F>
void ForEachPoint(std::span<MeshRenderer* const> model, F visit) {
    for (const MeshRenderer* renderer : model) {
        const Form& form = renderer->Form();
        const Mesh& mesh = SharedMesh(form.Shape, 1);
        const Fitting fitting(mesh, form);
        for (const Mesh::Point& point : mesh.Points) {
            visit(renderer->Object().ToWorld(renderer->Center() + fitting.Position(point)));
        }
    }
}

}  // namespace

void Picture::Describe(Schema<Picture>& schema) {
    schema.Field("model", &Picture::_model);
    schema.Field("size", &Picture::_size);
    schema.Field("turn", &Picture::_turn);
    schema.Field("zoom", &Picture::_zoom);
    schema.Field("focus", &Picture::_focus);
    schema.Field("icon", &Picture::_icon);
    schema.Field("color", &Picture::_tint);
    schema.Check([](Picture& picture, const Value& value) {
        // `Frame` divides by the zoom.
        if (picture._zoom <= 0) value.Fail("a picture's zoom must be above 0");
        picture._size = glm::clamp(glm::floor(picture._size), 1.f, 2048.f);
    });
}

const Gpu::Texture* Picture::Pixels() {
    const bool isLive = _camera && _camera->IsLive();
    if (!isLive && !_model) return nullptr;
    // A finished portrait returns here, before it could use up a turn below.
    if (_pixels && (!isLive || _drawnInFrame == Time::FrameCount())) return &*_pixels;
    if (!isLive && !Screen::TakePortraitTurn()) return nullptr;

    Painter& painter = PerRun<Painter>();
    if (!_pixels) _pixels.emplace(_size.x, _size.y, Gpu::Texture::Format::Rgba);
    const Gpu::Target& easel = painter.UseEasel(_size);
    if (isLive) {
        painter.PaintStudio(_camera->CurrentView());
    } else {
        std::vector<MeshRenderer*> model = _model.Object().GetAllInChildren<MeshRenderer>();
        // Disabled renderers are neither drawn nor counted in the framing.
        std::erase_if(model, [](const MeshRenderer* renderer) { return !renderer->IsEnabled(); });
        painter.PaintModel(Frame(model), model);
    }
    const Gpu::Target target(*_pixels);
    easel.ResolveInto(target);
    if (!isLive) _pixels->MakeMipmaps();
    _drawnInFrame = Time::FrameCount();
    Gpu::Target::BindWindow(Engine::ScreenSize());
    return &*_pixels;
}

View Picture::Frame(std::span<MeshRenderer* const> model) const {
    const Quaternion rotation = Euler(_turn + Vector3(0, 180, 0));
    // An empty model gets a box from -1 to 1; otherwise the box starts inside out, and the first
    // point sets both corners.
    Vector3 least(model.empty() ? -1 : 1e9f);
    Vector3 most = -least;
    ForEachPoint(model, [&](Vector3 point) {
        // Measured along the view's own axes, so the box lines up with the picture's edges.
        least = glm::min(least, Inverse(rotation) * point);
        most = glm::max(most, Inverse(rotation) * point);
    });

    const Vector3 extent = most - least;
    // The width counts as the height it would need: in a picture of 200 by 100, a model 4 wide and
    // 1 high needs 2. A zoom of 2 halves that.
    const float height = std::max(extent.y, extent.x * _size.y / _size.x) * kPortraitMargin / _zoom;
    // Far enough for the height to fill the lens, and a quarter of the depth farther, as near
    // parts look larger.
    const float distance = height / 2 / std::tan(kPortraitLens / 2 * kDegreesToRadians) + extent.z / 4;
    const Vector3 eye = least + extent * Vector3(0.5f, _focus, 0.5f) - kForward * distance;
    return {{rotation * eye, rotation, kPortraitLens}, _size, distance + extent.z};
}

}  // namespace hop
