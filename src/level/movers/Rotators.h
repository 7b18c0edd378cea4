#pragma once

#include "engine/Core.h"

namespace hop {

/// Spins a trap about the chosen ones of its own axes.
class TrapRotation : public Component {
public:
    static void Describe(Schema<TrapRotation>& schema);

private:
    void OnFrame() override;

    float _speed = 0;  ///< Degrees a second.
    bool _rotX = false;
    bool _rotY = false;
    bool _rotZ = false;
};

enum class UpdateTypes { Frame, PhysicsStep };

/// Turns about its own axes, in frames or, for what carries the player, in physics steps.
class RotateAuto : public Component {
public:
    static void Describe(Schema<RotateAuto>& schema);

    UpdateTypes UpdateType = UpdateTypes::Frame;

private:
    void OnFrame() override { TurnIn(UpdateTypes::Frame); }
    void OnPhysicsStep() override { TurnIn(UpdateTypes::PhysicsStep); }
    void TurnIn(UpdateTypes step);

    Vector3 _offset;  ///< Degrees a second for each unit of `_speed`.
    float _speed = 10;
};

/// Drives the world's Euler angles, leaving the locked ones alone.
class ActionRotate : public Component {
public:
    static void Describe(Schema<ActionRotate>& schema);

    bool LockX = false;
    bool LockY = false;
    bool LockZ = false;
    float Speed = 3;  ///< Degrees a second.

private:
    void OnStart() override;
    void OnFrame() override;

    float x = 0;
    float y = 0;
    float z = 0;
};

}  // namespace hop
