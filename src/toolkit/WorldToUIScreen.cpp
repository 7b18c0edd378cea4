/*
 * Projects the target's position plus an offset through the main camera every frame, and moves the
 * canvas element there. `Init` supplies canvas and target, and has to run again whenever a pooled
 * copy gets a new owner.
 */
#include "toolkit/WorldToUIScreen.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"

namespace hop {
namespace {

const Vector2 kOffScreen{-9999, -9999};

}  // namespace

void WorldToUIScreen::Describe(Schema<WorldToUIScreen>& schema) {
    schema.Extends<RecycleObject>();
    schema.Field("worldOffset", &WorldToUIScreen::worldOffset);
}

void WorldToUIScreen::Init(Canvas* canvas, SceneObject* target, Vector3 offset) {
    _canvas = canvas;
    _target = target;
    worldOffset = offset;
}

void WorldToUIScreen::OnStart() {
    uiElement = Get<RectTransform>();
    if (uiElement) return;
    Log::Error("WorldToUIScreen requires a RectTransform component.");
    SetEnabled(false);
}

void WorldToUIScreen::OnFrame() {
    // With its target gone, the element switches itself off, which also recycles it if
    // `IsRecycleOnDisable` is set.
    if (!_target) {
        Object().SetActive(false);
        return;
    }
    const Camera* camera = Camera::Main();
    if (!camera) {
        Log::Warning("No main camera found. WorldToUIScreen will not update.");
        return;
    }
    if (!_canvas || !uiElement) return;
    const Vector3 point = camera->WorldToScreenPoint(_target->Position() + worldOffset);
    // A point behind the camera has no valid place on the screen, so the element is parked far
    // outside.
    uiElement->SetAnchoredPosition(point.z > 0 ? _canvas->ScreenToLocal(Vector2(point)) : kOffScreen);
}

}  // namespace hop
