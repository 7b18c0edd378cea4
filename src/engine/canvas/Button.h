#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/canvas/Widget.h"
#include "engine/content/AuthoredEvent.h"

namespace hop {

/// A rectangle to tap. It dips under the finger, and is dimmed while it is not interactable.
class Button : public Widget, public PointerHandler {
public:
    static void Describe(Schema<Button>& schema);

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// A key that stands for a tap, as long as a finger could tap it too.
    hop::Key Key() const { return _key; }
    /// What a tap does: nothing unless it is interactable.
    void Click();

    void Animate(Placement& placement) const override;

    AuthoredEvent<> OnClick;

private:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool _isInteractable = true;
    bool _clicksOnPress = false;  ///< For controls that cannot wait for the finger to lift.
    hop::Key _key = Key::None;
    float _pressedScale = 0.92f;
    int _pointersDown = 0;
    std::optional<float> _releaseTime;
};

}  // namespace hop
