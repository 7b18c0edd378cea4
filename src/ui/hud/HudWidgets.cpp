/*
 * Holds small independent parts of the level's interface: a gauge, a slow-motion tutorial, a frame
 * rate display, a lender of health bars and an on/off switch. The tutorial is the one that reaches
 * beyond itself, since it changes the global time scale and has to put it back.
 */
#include "ui/hud/HudWidgets.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/events/GameEvents.h"
#include "player/HealthBar.h"
#include "toolkit/Switching.h"

namespace hop {
namespace {

// The game runs at a fifth of its speed, so 1 second of play takes 5.
constexpr float kTutorialTimeScale = 0.2f;
constexpr float kFrameTimeSmoothing = 0.1f;

}  // namespace

void ReloadButton::Describe(Schema<ReloadButton>& schema) {
    schema.Field("Fill", &ReloadButton::Fill);
}

// The value goes to the image as it is, as a share from 0 for empty to 1 for full.
void ReloadButton::SetTimeReload(float process) {
    if (Fill) Fill->SetFillAmount(process);
}

void UITutorialInteract::Describe(Schema<UITutorialInteract>& schema) {
    schema.Field("_objTutorial", &UITutorialInteract::_objTutorial);
    schema.Operation("ResetTimeScale", &UITutorialInteract::ResetTimeScale);
}

void UITutorialInteract::OnEnable() {
    Listen(&UITutorialInteract::OnTutorial);
}

/// Behind a popup the slow motion waits for the board to come back; a level that ends takes its button along, and then
/// nothing else would end it.
void UITutorialInteract::OnDestroy() {
    if (_isSlowing) ResetTimeScale();
}

void UITutorialInteract::OnTutorial(const EventActiveTutorialInteractButton&) {
    SetActive(_objTutorial, true);
    Time::SetScale(kTutorialTimeScale);
    // Remembers that the slow motion came from here, so OnDestroy leaves the time scale alone when
    // no tutorial is running.
    _isSlowing = true;
}

// Sets the scale to 1, not to whatever it was before the tutorial.
void UITutorialInteract::ResetTimeScale() {
    Time::SetScale(1);
    _isSlowing = false;
}

void UIFPS::Describe(Schema<UIFPS>& schema) {
    schema.Field("fpsText", &UIFPS::fpsText).Required();
    schema.Field("fpsUpdateInterval", &UIFPS::fpsUpdateInterval);
}

void UIFPS::OnFrame() {
    // Each frame moves the average a tenth of the way to the newest time: from 0.010 s, a frame of
    // 0.020 s gives 0.011 s. One slow frame therefore barely shakes the number.
    deltaTime = Lerp(deltaTime, Time::RealDelta(), kFrameTimeSmoothing);
    timeSinceLastUpdate += Time::RealDelta();
    if (timeSinceLastUpdate < fpsUpdateInterval) return;
    // Rounded up: a smoothed 0.016 s is 62.5 frames a second and shows as 63.
    fpsText->SetText(Format("{} FPS", ToInt(std::ceil(Ratio(1, deltaTime)))));
    timeSinceLastUpdate = 0;
}

void UIHealthController::Describe(Schema<UIHealthController>& schema) {
    schema.Extends<Singleton>();
    schema.Field("_poolerHealth", &UIHealthController::_poolerHealth).Required();
}

HealthBar* UIHealthController::GetHealthBar() {
    return _poolerHealth.TemplateSpawn ? &_poolerHealth.SpawnRecycle() : nullptr;
}

void UIButtonActive::Describe(Schema<UIButtonActive>& schema) {
    schema.Field("_objOn", &UIButtonActive::_objOn).Required();
    schema.Field("_objOff", &UIButtonActive::_objOff).Required();
}

void UIButtonActive::SetActive(bool isActive) {
    _objOn->SetActive(isActive);
    _objOff->SetActive(!isActive);
}

}  // namespace hop
