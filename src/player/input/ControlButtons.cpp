/*
 * Connects touches and keys to button events. The jetpack button repeats its value every frame
 * while touched or while its key is held, and sends 0 on release. UIButtonPC instead passes a key
 * press on to the Button beside it.
 */
#include "player/input/ControlButtons.h"

#include "engine/canvas/Button.h"
#include "engine/input/Input.h"

namespace hop {

void UIVirualButonJetpack::Describe(Schema<UIVirualButonJetpack>& schema) {
    schema.Field("_jetpackType", &UIVirualButonJetpack::_jetpackType);
    schema.Field("KeyCode", &UIVirualButonJetpack::KeyCode);
    schema.Field("buttonOutputEvent", &UIVirualButonJetpack::buttonOutputEvent);
}

void UIVirualButonJetpack::OnPointerDown(const PointerEvent& /*event*/) {
    _isTouching = true;
    buttonOutputEvent.Invoke(_buttonValue);
}

void UIVirualButonJetpack::OnPointerUp(const PointerEvent& /*event*/) {
    // If the key is still held, the next frame sends the button's value again after this 0.
    _isTouching = false;
    buttonOutputEvent.Invoke(0);
}

void UIVirualButonJetpack::OnFrame() {
    // Stores the new key state and returns the previous one, so the release is noticed on exactly
    // one frame.
    const bool wasKeyHeld = std::exchange(_isKeyHeld, Input::IsKeyHeld(KeyCode));
    if (_isTouching || _isKeyHeld) {
        buttonOutputEvent.Invoke(_buttonValue);
    } else if (wasKeyHeld) {
        buttonOutputEvent.Invoke(0);
    }
}

void UIVirualButonJetpack::OnDisable() {
    _isTouching = false;
    // A finger's release is heard even by a hidden button; a key's is not.
    if (std::exchange(_isKeyHeld, false)) buttonOutputEvent.Invoke(0);
}

void UIVirtualButtonBool::Describe(Schema<UIVirtualButtonBool>& schema) {
    schema.Field("buttonStateOutputEvent", &UIVirtualButtonBool::buttonStateOutputEvent);
    schema.Field("buttonClickOutputEvent", &UIVirtualButtonBool::buttonClickOutputEvent);
    schema.Operation("OutputButtonClickEvent", &UIVirtualButtonBool::OutputButtonClickEvent);
}

void UIButtonPC::Describe(Schema<UIButtonPC>& schema) {
    // OnFrame uses the Button without a test, so the object has to carry one.
    schema.Needs<Button>();
    schema.Field("KeyCode", &UIButtonPC::KeyCode);
}

void UIButtonPC::OnStart() {
    _btn = Get<Button>();
}

void UIButtonPC::OnFrame() {
    // Invokes the button's own OnClick, so the key reaches the same listeners as a click.
    if (Input::IsKeyDown(KeyCode)) _btn->OnClick.Invoke();
}

}  // namespace hop
