#pragma once

#include "engine/Core.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/input/Key.h"

namespace hop {

class Button;

/// Reports 1 (up) or -1 (down) for as long as a finger or its key holds it, and then 0.
class UIVirualButonJetpack : public Component, public PointerHandler {
public:
    enum class JetpackType { Up, Down };

    static void Describe(Schema<UIVirualButonJetpack>& schema);

    AuthoredEvent<int> buttonOutputEvent;

private:
    void OnCreate() override { _buttonValue = _jetpackType == JetpackType::Up ? 1 : -1; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnFrame() override;
    void OnDisable() override;

    JetpackType _jetpackType = JetpackType::Up;
    Key KeyCode = Key::None;
    int _buttonValue = 0;
    bool _isTouching = false;
    bool _isKeyHeld = false;
};

/// Reports being pressed and released, and being clicked.
class UIVirtualButtonBool : public Component, public PointerHandler {
public:
    static void Describe(Schema<UIVirtualButtonBool>& schema);

    void OutputButtonClickEvent() { buttonClickOutputEvent.Invoke(); }

    AuthoredEvent<bool> buttonStateOutputEvent;
    AuthoredEvent<> buttonClickOutputEvent;

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { buttonStateOutputEvent.Invoke(true); }
    void OnPointerUp(const PointerEvent& /*event*/) override { buttonStateOutputEvent.Invoke(false); }
    void OnPointerClick(const PointerEvent& /*event*/) override { OutputButtonClickEvent(); }
};

/// Clicks the button beside it when a key goes down, interactable or not.
class UIButtonPC : public Component {
public:
    static void Describe(Schema<UIButtonPC>& schema);

    Key KeyCode = Key::None;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Button> _btn;
};

}  // namespace hop
