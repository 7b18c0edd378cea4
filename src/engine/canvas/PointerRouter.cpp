/*
 * Decides which canvas object takes a pointer and carries each frame's events to it. Begin finds
 * the target and stores a grip; Move and End work from that grip, so one object hears the whole
 * gesture even when the pointer leaves it, unless a scroll view takes it over. Cancel runs before
 * the frame's events, so grips on objects that went off are released first. Presses that no
 * button, scroll view or blocking widget takes go on to the colliders in the world.
 */
#include "engine/canvas/PointerRouter.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Interface.h"
#include "engine/canvas/ScrollView.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/world/Engine.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

constexpr float kScrollThreshold = 12;  ///< Units that a finger slides before a scroll view takes it from a button.
constexpr float kWheelStep = 90;

bool HearsPointer(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsLive() && dynamic_cast<const PointerHandler*>(component.get());
    });
}

bool BlocksPointer(const SceneObject& object) {
    bool blocks = false;
    ForEachWidget(object, [&](const Widget& widget) { blocks |= widget.BlocksPointer(); });
    return blocks;
}

void Tell(const SceneObject& object, void (PointerHandler::*step)(const PointerEvent&), const PointerEvent& event) {
    // By index, since a handler may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        auto* handler = dynamic_cast<PointerHandler*>(component);
        // The up also reaches components that are no longer live, so that one switched off in
        // mid-gesture can still let go.
        if (handler && (component->IsLive() || step == &PointerHandler::OnPointerUp)) (handler->*step)(event);
    }
}

void PressCollider(Vector2 screenPosition) {
    const Camera* camera = Camera::Main();
    if (!camera || Time::IsHeld()) return;
    const ScreenRay ray = camera->ScreenPointToRay(screenPosition);
    // Triggers that do not care for presses are thin air.
    constexpr float kStepPast = 0.01f;
    constexpr int kMostTriggers = 16;
    Vector3 origin = ray.Origin;
    for (int passed = 0; passed < kMostTriggers; ++passed) {
        const std::optional<RayHit> hit = Physics::Raycast(origin, ray.Direction);
        if (!hit) return;
        SceneObject& object = hit->Collider->Object();
        if (object.Hears(Step::Press)) return object.Visit(Step::Press, std::mem_fn(&Component::OnPress));
        // A solid collider that does not hear presses stops the ray, so nothing behind it is
        // pressed.
        if (!hit->Collider->IsTrigger()) return;
        origin = hit->Point + ray.Direction * kStepPast;
    }
}

void TurnWheel(float notches) {
    const SceneObject* target = PointerTargetAt(Input::MousePosition());
    if (auto* view = target ? target->GetInParents<ScrollView>() : nullptr) view->ScrollBy(-notches * kWheelStep);
}

}  // namespace

SceneObject* PointerTargetAt(Vector2 screenPosition) {
    SceneObject* top = nullptr;
    // Goes from the last canvas to the first and stops at the first with a hit. Within a canvas
    // the walk runs to its end, so the last match, drawn on top, wins.
    for (auto topmost = Canvas::All().rbegin(); !top && topmost != Canvas::All().rend(); ++topmost) {
        const Canvas* canvas = *topmost;
        if (!canvas->IsOverlay()) continue;
        WalkCanvas(*canvas, Pose::AtRest, [&](SceneObject& object, const Placement& placement) {
            if (!placement.Contains(screenPosition)) return;
            if (HearsPointer(object) || BlocksPointer(object)) top = &object;
        });
    }
    for (SceneObject* object = top; object; object = object->Parent()) {
        if (HearsPointer(*object)) return object;
        if (object->Get<Canvas>()) break;
    }
    // Null if nothing was hit, otherwise an object that blocks pointers with no listener above it,
    // which still takes the pointer.
    return top;
}

PointerRouter::PointerRouter() {
    Input::ReleaseAll();  // Wakes the input, which must have its turn in the frame first.
    Engine::At(Phase::Input).Add(this, [this] { Update(); });
    Engine::AppPaused().Add(this, [this](bool isPaused) { Cancel(isPaused); });
}

void PointerRouter::Update() {
    // Everything is released only on the frame in which the hold begins. On other frames Cancel
    // drops just the grips whose object is gone or inactive.
    const bool wasHeld = std::exchange(_wasHeld, Time::IsHeld());
    Cancel(Time::IsHeld() && !wasHeld);

    for (const PointerEvent& event : Input::PointerEvents()) {
        const auto grip = std::ranges::find(_grips, event.PointerId, [](const Grip& it) { return it.Last.PointerId; });
        if (grip != _grips.end() && event.Phase == PointerPhase::Moved) {
            Move(*grip, event);
        } else if (grip != _grips.end()) {
            // A Began for a pointer that still has a grip comes here too: End cancels the old
            // gesture before Begin starts the new one.
            End(static_cast<size_t>(grip - _grips.begin()), event);
        }
        if (event.Phase == PointerPhase::Began) Begin(event);
    }
    if (Input::Wheel() != 0) TurnWheel(Input::Wheel());
    for (const Key key : Input::PressedKeys()) {
        if (Button* button = Interface::TappableButtonFor(key)) button->Click();
    }
}

void PointerRouter::Begin(const PointerEvent& event) {
    SceneObject* target = PointerTargetAt(event.Position);
    // The stick's and the camera's zones are unseen and cover most of the screen, so a press goes through them too.
    const bool reachesWorld =
        !target || !(target->Get<Button>() || target->Get<ScrollView>() || BlocksPointer(*target));
    if (target) {
        _grips.push_back({event, event.Position, target});
        Tell(*target, &PointerHandler::OnPointerDown, event);
    }
    if (reachesWorld) PressCollider(event.Position);
}

void PointerRouter::Move(Grip& grip, const PointerEvent& event) {
    grip.Last = event;
    if (!grip.Target) return;
    const ScrollView* view = grip.Target->GetInParents<ScrollView>();
    // Only vertical movement counts, in canvas units: 30 pixels at a screen scale of 2 are 15
    // units, past the threshold of 12.
    const float slide = std::abs(event.Position.y - grip.Start.y) / Canvas::ScreenScale();
    if (view && &view->Object() != grip.Target && slide > kScrollThreshold) {
        Tell(*grip.Target, &PointerHandler::OnPointerUp, {event.PointerId, event.Position, PointerPhase::Cancelled});
        grip.Target = &view->Object();
        // The view gets a down at the place where the finger first landed, so the drag that
        // follows covers the whole slide.
        Tell(*grip.Target, &PointerHandler::OnPointerDown, {event.PointerId, grip.Start, PointerPhase::Began});
    }
    Tell(*grip.Target, &PointerHandler::OnDrag, event);
}

void PointerRouter::End(size_t gripIndex, PointerEvent event) {
    // Copied and erased before any handler runs, so a handler meets a list without this grip.
    const Grip grip = _grips[gripIndex];
    _grips.erase(_grips.begin() + static_cast<ptrdiff_t>(gripIndex));
    if (!grip.Target) return;

    // Decided before the up is told, since that handler may move or hide the target.
    const bool clicks = event.Phase == PointerPhase::Ended && PointerTargetAt(event.Position) == grip.Target;
    // Cancel passes no real position, so the last known one stands in for it.
    if (event.Phase != PointerPhase::Ended) event = {event.PointerId, grip.Last.Position, PointerPhase::Cancelled};
    Tell(*grip.Target, &PointerHandler::OnPointerUp, event);
    if (clicks) Tell(*grip.Target, &PointerHandler::OnPointerClick, event);
}

void PointerRouter::Cancel(bool all) {
    // Backwards, because End erases the grip at i and shifts the later ones.
    for (size_t i = _grips.size(); i-- > 0;) {
        const Grip& grip = _grips[i];
        if (all || !grip.Target || !grip.Target->IsActive()) End(i, {grip.Last.PointerId, {}, PointerPhase::Cancelled});
    }
}

}  // namespace hop
