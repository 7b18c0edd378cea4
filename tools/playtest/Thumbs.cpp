/*
 * Turns pushes, looks and jumps into pointer and key events, or into direct calls where the scene
 * has no joystick or look zone. The stick and the look zone have a finger each, and an optional
 * position tells whether that finger is down. The first use sends Began, later ones Moved, and
 * `Lift` sends Ended and clears the position.
 */
#include "playtest/Thumbs.h"

#include "engine/canvas/Interface.h"
#include "engine/canvas/Joystick.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/world/Engine.h"
#include "level/CurrentPlayer.h"
#include "player/PlayerController.h"
#include "player/input/TouchZones.h"
#include "toolkit/ButtonAction.h"

namespace hop {
namespace {

// Out of the way of the fingers that scripts number themselves.
constexpr int kStickFinger = 90;
// Differs from the stick's finger so that both can be down at once.
constexpr int kLookFinger = 91;

/// Where the look zone is sure to be free of buttons, in fractions of the screen.
const Vector2 kLookSpot{0.6f, 0.5f};

}  // namespace

// `Search::All` matters: a joystick that is found but not live means hidden controls, while none
// at all switches to direct calls.
Thumbs::Thumbs(PlayerController& player) : _player(&player), _joystick(Scene::FindFirst<Joystick>(Search::All)) {}

// Keeps only the yaw, so a camera that looks down doesn't shorten a push. Without a main camera
// the world's own axes serve.
Quaternion Thumbs::Heading() {
    return Euler(0, Camera::Main() ? Camera::Main()->Object().EulerAngles().y : 0, 0);
}

bool Thumbs::IsBoardInReach() {
    return !Interface::TappableButtons("GuiManager.ShowSettings").empty();
}

// The scale must be exactly 1, so slowed time counts as not steerable.
bool Thumbs::CanSteer() {
    const PlayerController* player = CurrentPlayer();
    return player && player->IsLive() && !player->IsDead() && !player->IsLockControl && Time::Scale() == 1 &&
           !Time::IsHeld() && IsBoardInReach();
}

void Thumbs::TapPopupCloses() {
    constexpr std::array kCloses{"AdView.Close", "UIRewardLevelUp.ClosePopupReward",
                                 "GuiManager.ContinueCheckPointPopup", "GuiManager.ShowBoardIngame"};
    for (const char* close : kCloses) {
        const auto buttons = Interface::TappableButtons(close);
        if (!buttons.empty()) Input::SendTap(buttons.front().Position);
    }
}

// May be called repeatedly: once the thrust is 0 and both positions are empty, no more events go
// out.
void Thumbs::Release() {
    Thrust(0);
    Lift(kStickFinger, _stickCenter);
    Lift(kLookFinger, _lookPosition);
    if (_player && !_joystick) _player->MoveInput = _player->LookInput = {};
}

void Thumbs::Lift(int finger, std::optional<Vector2>& position) {
    if (position) Input::SendPointer({finger, *position, PointerPhase::Ended});
    position.reset();
}

bool Thumbs::AreControlsHidden() const {
    return _joystick && !_joystick->IsLive();
}

void Thumbs::PushStick(Vector2 push) {
    if (!_joystick) return _player->UpdateMoveInput(push);
    // The stick drops its finger when it is hidden.
    if (!_joystick->IsTouching) Lift(kStickFinger, _stickCenter);
    // Comes after the lift, so that a finger dropped by the stick is ended even while the controls
    // are hidden, and the next push begins a new touch.
    if (AreControlsHidden()) return;

    const Rect ring = _joystick->RingOnScreen();
    if (!_stickCenter) {
        _stickCenter = _joystick->Get<RectTransform>()->ScreenRect().Centre();
        Input::SendPointer({kStickFinger, *_stickCenter, PointerPhase::Began});
    }
    // Measured from the centre each time, not from the last position: on a ring 200 wide, a push
    // of {1, 0} puts the finger 100 to the right.
    Input::SendPointer({kStickFinger, *_stickCenter + push * ring.Size() / 2.f, PointerPhase::Moved});
}

void Thumbs::PushTowards(Vector3 direction) {
    // Undoes the camera's yaw, so a direction along its heading becomes {0, 1}. Height is dropped.
    const Vector3 seen = Inverse(Heading()) * direction;
    PushStick({seen.x, seen.z});
}

void Thumbs::Attack() {
    if (!_joystick) return EventButtonClick::Trigger(ButtonType::Punch);
    Input::SendKey(Key::E, true);
    Input::SendKey(Key::E, false);
}

void Thumbs::Jump() {
    if (!_joystick) return EventButtonClick::Trigger(ButtonType::Jump);
    Input::SendKey(Key::Space, true);
    Input::SendKey(Key::Space, false);
}

void Thumbs::Thrust(int direction) {
    // Stores the new direction and compares the old one, so events go out only on a change. From 1
    // to -1, Space is released and LeftCtrl pressed.
    if (direction == std::exchange(_thrust, direction)) return;
    if (_player && !_joystick) return _player->UpdateJetpackInput(direction);
    Input::SendKey(Key::Space, direction > 0);
    Input::SendKey(Key::LeftCtrl, direction < 0);
}

// The finger's moves add up from call to call: with a sensitivity of 2, a yaw of 10 and a pitch of
// 4 shift it by {5, -2}.
void Thumbs::Look(float yaw, float pitch) {
    const auto* zone = Scene::FindFirst<UIVirtualLook>();
    if (!zone) return _player->UpdateLookInput({yaw, pitch});
    if (!_lookPosition) {
        _lookPosition = kLookSpot * Engine::ScreenSize();
        Input::SendPointer({kLookFinger, *_lookPosition, PointerPhase::Began});
    }
    *_lookPosition += Vector2(yaw, -pitch) / zone->touchSensitivity;
    Input::SendPointer({kLookFinger, *_lookPosition, PointerPhase::Moved});
}

}  // namespace hop
