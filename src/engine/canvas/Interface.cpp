/*
 * Answers questions about all canvases together: what a pointer would meet at a point, which
 * buttons can be tapped and which texts show. The button queries share one walk over the overlay
 * canvases, which keeps a button only if PointerTargetAt, the test that also routes real presses,
 * leads back to its object. The text query walks in the same way but tests visibility alone, so a
 * text under another panel still counts. Nothing is kept between calls.
 */
#include "engine/canvas/Interface.h"

#include "engine/base/PerRun.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"

namespace hop::Interface {
namespace {

/// Where a finger tries a button, in fractions of the part that shows: its middle may be covered by another.
const Vector2 kTries[] = {{0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}};

// Rectangles that do not overlap give a reversed intersection, which IsEmpty catches, so a widget
// that is clipped away entirely counts as hidden.
bool Shows(const Placement& placement) {
    return placement.Alpha > 0 && !placement.Bounds().Within(placement.Clip).IsEmpty();
}

std::optional<Vector2> FindReachablePoint(const SceneObject& object, const Placement& placement) {
    if (!Shows(placement)) return std::nullopt;
    for (const Vector2& fraction : kTries) {
        const Vector2 point = placement.Bounds().Within(placement.Clip).At(fraction);
        // PointerTargetAt climbs from a child to the nearest parent that hears pointers, so a
        // point on the button's own label can still count.
        if (PointerTargetAt(point) == &object) return point;
    }
    return std::nullopt;
}

template <class Test>
std::vector<TappableButton> FindTappable(Test isWanted) {
    std::vector<TappableButton> found;
    const auto consider = [&](const SceneObject& object, const Placement& placement) {
        auto* button = object.Get<Button>();
        if (!button || !button->IsLive() || !button->IsInteractable() || !isWanted(*button)) return;
        if (const auto point = FindReachablePoint(object, placement)) found.push_back({button, *point});
    };
    for (const Canvas* canvas : Canvas::All()) {
        // World canvases are left out, since pointers are tested only against overlays.
        if (canvas->IsOverlay()) WalkCanvas(*canvas, Pose::AtRest, consider);
    }
    return found;
}

void CollectTexts(const Canvas& canvas, std::vector<std::string>& texts) {
    WalkCanvas(canvas, Pose::AtRest, [&](const SceneObject& object, const Placement& placement) {
        const auto* text = object.Get<Text>();
        if (!text || !text->IsLive() || text->String().empty() || text->Alpha() <= 0 || !Shows(placement)) return;
        texts.push_back(text->PlainString());
    });
}

}  // namespace

void Start() {
    PerRun<PointerRouter>();
    PerRun<CanvasPainter>();
}

bool IsAt(Vector2 screenPosition) {
    return PointerTargetAt(screenPosition) != nullptr;
}

bool IsPointerOver(int pointerId) {
    if (pointerId == kMousePointer) return IsAt(Input::MousePosition());
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, pointerId, &Finger::PointerId);
    // A finger that is no longer in the list counts as over nothing.
    return touch != touches.end() && IsAt(touch->Position);
}

std::vector<TappableButton> TappableButtons() {
    return FindTappable([](const Button&) { return true; });
}

std::vector<TappableButton> TappableButtons(std::string_view operation) {
    return FindTappable([&](const Button& button) {
        const auto& calls = button.OnClick.Calls();
        return std::ranges::find(calls, operation, &AuthoredCall::Name) != calls.end();
    });
}

std::vector<std::string> TappableOperations() {
    std::vector<std::string> operations;
    for (const TappableButton& button : TappableButtons()) {
        for (const AuthoredCall& call : button.Target->OnClick.Calls()) operations.push_back(call.Name());
    }
    return operations;
}

Button* TappableButtonFor(Key key) {
    const auto buttons = FindTappable([&](const Button& button) { return button.Key() == key; });
    // The walk goes in drawing order, so the last match is the one on top.
    return buttons.empty() ? nullptr : buttons.back().Target;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Canvas* canvas : Canvas::All()) {
        if (canvas->IsOverlay()) CollectTexts(*canvas, texts);
    }
    // Without a main camera the world canvases add nothing.
    const Camera* camera = Camera::Main();
    for (const Canvas* canvas : Canvas::All()) {
        if (camera && canvas->IsSeenFrom(camera->CurrentView())) CollectTexts(*canvas, texts);
    }
    return texts;
}

}  // namespace hop::Interface
