#pragma once

#include "engine/Core.h"

namespace hop {

enum class ButtonType { Jump, Interact, Attack, Punch, None, Glinder };

/// A control button was pressed.
struct EventButtonClick : Event<EventButtonClick> {
    ButtonType BtnType = ButtonType::Jump;
    static void Trigger(ButtonType type) { Raise({.BtnType = type}); }
};

/// Turns the click of an on-screen button into `EventButtonClick`.
class ButtonAction : public Component {
public:
    static void Describe(Schema<ButtonAction>& schema) {
        schema.Field("ButtonType", &ButtonAction::ButtonType);
        schema.Operation("OnClick", &ButtonAction::OnClick);
    }

    virtual void OnClick() { EventButtonClick::Trigger(ButtonType); }

    hop::ButtonType ButtonType = hop::ButtonType::Jump;
};

}  // namespace hop
