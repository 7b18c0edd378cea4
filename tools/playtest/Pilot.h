#pragma once

#include <optional>

#include "playtest/Playtest.h"
#include "playtest/Thumbs.h"

namespace hop {

/// Takes the player's character to the target that a script's line names, by the controls alone.
class Pilot {
public:
    /// Reads "X Y Z", or "@Name" with an optional offset, and then the options "radius R" and "within SECONDS".
    Pilot(Playtest& test, Line& line);

    static PlayerController& FindPlayer(const Line& line);
    /// Moves the character there at once. With a heading, it turns the character and its camera that way, and the
    /// camera then looks down by the pitch, in degrees, as a drag on the look zone would in the next frame.
    static void Place(Playtest& test, PlayerController& player, Vector3 at, std::optional<float> heading = {},
                      float pitch = 0);

    /// Walks, climbs, slides, glides or flies there.
    void Goto();
    /// Runs at it, jumps, and lands on it.
    void Leap();
    /// Turns the camera towards it.
    void Face();
    /// Stands by until it is within the radius.
    void Meet();
    /// Stands by until a trap has come within the radius of it, and left again.
    void LetPass();

private:
    Vector3 Target() const;
    Vector3 Offset() const;
    bool IsOver() const;
    bool HasArrived() const;
    bool IsTimeToJump() const;
    bool IsTrapNear() const;
    float RunSpeed() const;

    void Steer();
    Vector3 WantedVelocity() const;
    /// Runs a frame. False when the level has ended meanwhile; fails when the trip cannot go on.
    bool Step();
    [[noreturn]] void Fail(std::string_view what) const;

    Playtest& _test;
    Line& _line;
    Ref<PlayerController> _player;
    Thumbs _thumbs;
    Ref<SceneObject> _object;
    Vector3 _point;  ///< In the world, or from the object and turned with it.
    float _radius = 0.15f;
    float _timeLeft = 30;
    Vector3 _targetVelocity;
};

}  // namespace hop
