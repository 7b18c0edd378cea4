/*
 * Places canvases on the screen or in the world, and lifts world labels off one another. The live
 * canvases and the insets are shared by the whole run, and enabling a canvas inserts it by sort
 * order. An overlay's root placement leads to pixels, while a world canvas stays in its own units
 * until `ToWorld`. The clearance projects labels onto the view, settles them from near to far, and
 * returns a lift for each canvas given.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>

#include "engine/base/PerRun.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/View.h"
#include "engine/world/Engine.h"

namespace hop {
namespace {

constexpr float kUnitsPerWorldUnit = 100;
/// Between a canvas that keeps clear and the one below it, in parts of its height.
constexpr float kClearanceGap = 0.1f;
/// A canvas that rose last time counts as this much farther, so that two side by side do not swap at every step.
constexpr float kRisenFarther = 1.15f;

struct Canvases {
    std::vector<const Canvas*> Live;
    Vector4 SafeInsets;
};

Placement Covering(const Rect& pixels) {
    // At 2400 by 1080 pixels the scale is 1.5, so the canvas is 1600 by 720 units. The clip is the
    // whole screen even when `pixels` leaves out the insets.
    const float scale = Canvas::ScreenScale();
    return {.Size = pixels.Size() / scale,
            .Origin = pixels.Centre(),
            .AxisX = {scale, 0},
            .AxisY = {0, scale},
            .Clip = {{}, Engine::ScreenSize()}};
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("space", &Canvas::_space);
    schema.Field("sortOrder", &Canvas::_sortOrder);
    schema.Field("safeArea", &Canvas::_keepsToSafeArea);
    schema.Field("facesCamera", &Canvas::_facesCamera);
    schema.Field("range", &Canvas::_range);
    schema.Field("nearest", &Canvas::_nearest);
    schema.Field("keepsClear", &Canvas::_keepsClear);
}

const std::vector<const Canvas*>& Canvas::All() {
    return PerRun<Canvases>().Live;
}

float Canvas::ScreenScale() {
    // The screen counts as at least one pixel each way, so that `Covering` does not divide by
    // zero.
    const Vector2 scale = glm::max(Engine::ScreenSize(), 1.f) / kReferenceSize;
    return std::min(scale.x, scale.y);
}

Placement Canvas::WholeScreen() {
    return Covering({{}, Engine::ScreenSize()});
}

void Canvas::SetSafeInsets(Vector4 insets) {
    PerRun<Canvases>().SafeInsets = insets;
}

Vector2 Canvas::ScreenToLocal(Vector2 screenPosition) const {
    return RootPlacement().ToLocal(screenPosition);
}

Placement Canvas::RootPlacement() const {
    if (!IsOverlay()) {
        const auto* rect = Get<RectTransform>();
        return {.Size = rect ? rect->SizeIn({}) : Vector2()};
    }
    if (!_keepsToSafeArea) return WholeScreen();
    const Vector4 insets = PerRun<Canvases>().SafeInsets;
    return Covering({{insets.x, insets.y}, Engine::ScreenSize() - Vector2(insets.z, insets.w)});
}

Matrix4 Canvas::ToWorld(Quaternion viewRotation) const {
    const Quaternion rotation = _facesCamera ? viewRotation : Object().Rotation();
    // At a scale of 1, 200 canvas units are 2 world units.
    return Compose(Object().DrawnMatrix()[3], rotation, Object().Scale() / kUnitsPerWorldUnit);
}

bool Canvas::IsSeenFrom(const View& view) const {
    const Vector3 offset = Object().Position() - view.Position;
    // Nearness is measured along the view, but range straight from the viewer.
    return !IsOverlay() && Dot(offset, view.Forward) > _nearest && Length(offset) < _range;
}

std::span<const float> CanvasClearance::Lifts(const View& view, std::span<const Canvas* const> canvases) {
    _lifts.assign(canvases.size(), 0);
    _seen.clear();
    for (size_t i = 0; i < canvases.size(); ++i) {
        const Canvas& canvas = *canvases[i];
        if (!canvas.KeepsClear()) continue;
        const Vector3 offset = Vector3(canvas.Object().DrawnMatrix()[3]) - view.Position;
        const float depth = Dot(offset, view.Forward);
        if (depth < View::kNear) continue;
        const Vector2 size = canvas.RootPlacement().Size * Vector2(canvas.Object().Scale()) / kUnitsPerWorldUnit;
        const Vector2 across{Dot(offset, view.Right), Dot(offset, view.Up)};
        const bool hasRisen = std::ranges::find(_risen, &canvas) != _risen.end();
        // Divided by depth, sizes compare as seen: 2 units wide at a depth of 10 is 0.2.
        _seen.push_back({i, depth, depth * (hasRisen ? kRisenFarther : 1), Rect::Around(across / depth, size / depth)});
    }
    std::ranges::sort(_seen, {}, &Seen::Rank);
    // Only now, as the loop above still asks which rose last time.
    _risen.clear();

    for (auto seen = _seen.begin(); seen != _seen.end(); ++seen) {
        const float bottom = seen->Area.Min.y;
        const float gap = seen->Area.Size().y * kClearanceGap;
        // Every rise clears one that stands nearer, and may meet another.
        for (bool isClear = false; !isClear;) {
            isClear = true;
            // A canvas only moves up, so each nearer one lifts it at most once and the passes end.
            // With a height of 0.1, over a top at 0.15 the bottom moves to 0.16.
            for (auto nearer = _seen.begin(); nearer != seen; ++nearer) {
                if (nearer->Area.Within(seen->Area).IsEmpty()) continue;
                seen->Area = seen->Area.Moved({0, nearer->Area.Max.y + gap - seen->Area.Min.y});
                isClear = false;
            }
        }
        // Back to world units: from 0.10 to 0.16 at a depth of 10 is a lift of 0.6.
        _lifts[seen->Index] = (seen->Area.Min.y - bottom) * seen->Depth;
        if (_lifts[seen->Index] > 0) _risen.push_back(canvases[seen->Index]);
    }
    return _lifts;
}

void Canvas::OnEnable() {
    auto& live = PerRun<Canvases>().Live;
    // Goes in after those of equal order. The list must stay sorted for this search.
    live.insert(std::ranges::upper_bound(live, _sortOrder, {}, &Canvas::_sortOrder), this);
}

void Canvas::OnDisable() {
    std::erase(PerRun<Canvases>().Live, this);
}

}  // namespace hop
