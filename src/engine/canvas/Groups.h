#pragma once

#include "engine/canvas/Widget.h"

// Widgets that act on everything below their object.

namespace hop {

/// Fades its object and all below it.
class CanvasGroup : public Widget {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    void Adjust(Placement& placement) const override;

private:
    float _alpha = 1;
};

/// Cuts off whatever reaches beyond its rectangle, for the eye and for pointers.
class Mask : public Widget {
public:
    void Adjust(Placement& placement) const override { placement.Clip = placement.Clip.Within(placement.Bounds()); }
};

/// Springs to its size whenever it comes on, even while time stands still.
class PopIn : public Widget {
public:
    static void Describe(Schema<PopIn>& schema);

    void Animate(Placement& placement) const override;

private:
    void OnEnable() override;

    float _from = 0.7f;
    float _duration = 0.25f;
    float _startTime = 0;
};

/// Breathes, to catch the eye, even while time stands still.
class Pulse : public Widget {
public:
    static void Describe(Schema<Pulse>& schema);

    void Animate(Placement& placement) const override;

private:
    float _amount = 0.05f;
    float _period = 1;
};

}  // namespace hop
