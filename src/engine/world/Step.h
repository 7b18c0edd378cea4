#pragma once

#include <cstdint>

namespace hop {

/// The steps of a component that are worth skipping when its class does not override them.
enum class Step { PhysicsStep, Frame, AfterFrame, TriggerEnter, TriggerStay, TriggerExit, Collision, Press, Moved };

/// The first so many run again and again, from lists that the world keeps.
inline constexpr int kRepeatingSteps = 3;

using StepSet = uint16_t;

constexpr StepSet StepBit(Step step) {
    return static_cast<StepSet>(1U << static_cast<int>(step));
}

}  // namespace hop
