#pragma once

#include <cstdint>

namespace hop {

/// The run's clocks, in seconds. Game time is scaled, real time is not; both stand still while the game is held.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;

    /// Game time of this frame; inside a physics step, `kPhysicsStep`.
    static float Delta() { return _clock.IsInPhysicsStep ? kPhysicsStep : _clock.Delta; }
    static float RealDelta() { return _clock.RealDelta; }
    /// Goes on while the game is held, for whatever covers it.
    static float UnheldDelta() { return _clock.UnheldDelta; }

    /// Since the run began.
    static float Now() { return static_cast<float>(_clock.Now); }
    static float RealNow() { return static_cast<float>(_clock.RealNow); }
    static float UnheldNow() { return static_cast<float>(_clock.UnheldNow); }
    static int64_t FrameCount() { return _clock.Frames; }

    static float Scale() { return _clock.Scale; }
    static void SetScale(float scale) { _clock.Scale = scale > 0 ? scale : 0; }

    /// Holds the game from the next frame on, as under a full-screen ad. The scale is left alone.
    static bool IsHeld() { return _clock.IsHeld; }
    static void SetHeld(bool isHeld) { _clock.IsHeld = isHeld; }

    /// Frames a second. 0 or less means 60.
    static int FrameRateCap() { return _clock.FrameRateCap; }
    static void SetFrameRateCap(int cap) { _clock.FrameRateCap = cap > 0 ? cap : 60; }

    static bool IsInPhysicsStep() { return _clock.IsInPhysicsStep; }
    static int64_t PhysicsStepCount() { return _clock.PhysicsSteps; }
    /// How far the frame lies between the last physics step and the next, 0..1.
    static float PhysicsBlend() { return static_cast<float>(_clock.Unstepped / kPhysicsStep); }

private:
    friend class Engine;

    struct Clock {
        float Delta = 0;
        float RealDelta = 0;
        float UnheldDelta = 0;
        double Now = 0;
        double RealNow = 0;
        double UnheldNow = 0;
        double Unstepped = 0;  ///< Game time that no physics step has covered yet.
        int64_t Frames = 0;
        int64_t PhysicsSteps = 0;
        float Scale = 1;
        int FrameRateCap = 60;
        bool IsHeld = false;
        bool IsInPhysicsStep = false;
    };

    static Clock _clock;
};

}  // namespace hop
