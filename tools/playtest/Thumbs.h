#pragma once

#include <optional>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

namespace hop {

class Joystick;
class PlayerController;

/// Works the on-screen controls and their keys as a player would, and lets go of them when it ends.
/// In a scene without controls it hands its values straight to the character.
class Thumbs {
public:
    explicit Thumbs(PlayerController& player);
    ~Thumbs() { Release(); }
    Thumbs(const Thumbs&) = delete;
    Thumbs& operator=(const Thumbs&) = delete;

    /// The way that the camera looks, level.
    static Quaternion Heading();
    /// The board of controls shows, with nothing over it.
    static bool IsBoardInReach();
    /// The character obeys the controls: it lives, time runs, and the board is in reach.
    static bool CanSteer();
    /// Taps away the checkpoint and rating popups, a level-up's reward and an interstitial, where they show.
    static void TapPopupCloses();

    /// The controls are there, but something has taken their place on the screen.
    bool AreControlsHidden() const;

    /// x right and y forward, as the camera sees it; at most 1 long.
    void PushStick(Vector2 push);
    /// Pushes the stick for this direction in the world.
    void PushTowards(Vector3 direction);
    void Jump();
    void Attack();
    /// 1 up, -1 down, 0 neither.
    void Thrust(int direction);
    /// Turns the camera by so many degrees in the next frame: to the right, and down from higher up.
    void Look(float yaw, float pitch = 0);
    void Release();

private:
    void Lift(int finger, std::optional<Vector2>& position);

    Ref<PlayerController> _player;
    Ref<Joystick> _joystick;
    std::optional<Vector2> _stickCenter;  ///< While a finger is on the stick.
    std::optional<Vector2> _lookPosition;
    int _thrust = 0;
};

}  // namespace hop
