/*
 * Plays the game at random to find states that break it. Play alternates spells of random input,
 * each whim followed by a short wait and a check of the game's state, with a recovery that must
 * bring the character back under control. The input methods share one generator and a record of
 * which fingers are down, and that record has to agree with what has been sent to Input. A broken
 * check ends the script through the line that started it, with the time, scene and position in the
 * message.
 */
#include <nlohmann/json.hpp>

#include "engine/canvas/Button.h"
#include "engine/canvas/Interface.h"
#include "level/CurrentPlayer.h"
#include "player/PlayerController.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#include "playtest/Thumbs.h"

namespace hop {
namespace {

// Repeated entries weight the draw: W fills three of the twelve places, so it comes up in a
// quarter of the key whims, and Space in a sixth.
constexpr std::array kKeys{Key::W,     Key::W,     Key::W, Key::A,        Key::D,      Key::S,
                           Key::Space, Key::Space, Key::E, Key::LeftCtrl, Key::Return, Key::Escape};
constexpr int kFingers = 3;
constexpr float kSecondsPerWhim = 0.12f;
constexpr float kSecondsBetweenRecoveries = 20;
/// Enough for a cut scene, an ad and a change of level in a row.
constexpr float kLongestRecovery = 60;
constexpr float kDeepestFall = -200;

// One NaN or infinity among the components is enough to make the sum non-finite, as infinities of
// opposite sign add up to NaN.
bool IsFinite(Vector3 v) {
    return std::isfinite(v.x + v.y + v.z);
}

/// Plays at random, with a generator of its own, and fails the script when the game breaks a promise.
class Monkey {
public:
    // The frame count goes into the seed, so two monkeys begun at different frames of one run play
    // differently, while the same seed and frame give the same draws.
    Monkey(Playtest& test, const Line& line)
        : _test(test), _line(line), _random(Engine::Options().Seed * 7919 + Time::FrameCount()) {}

    void Play(float seconds) {
        while (seconds > 0) {
            // 50 seconds are played as spells of 20, 20 and 10, and the time that Recover takes
            // after each is not counted.
            const float spell = std::min(seconds, kSecondsBetweenRecoveries);
            for (float played = 0; played < spell; played += kSecondsPerWhim) {
                FollowAWhim();
                _test.Wait(kSecondsPerWhim);
                CheckPromises();
            }
            Recover();
            seconds -= spell;
        }
    }

private:
    void FollowAWhim() {
        // Of 100 draws, 55 go to keys, 30 to fingers, 8 to buttons, 6 to taps anywhere and 1 to
        // the app's pause.
        const int whim = _random.Range(0, 100);
        if (whim < 55) {
            // Press and release are equally likely, so a key can stay held over many whims, until
            // Recover lets go of it.
            Input::SendKey(kKeys[_random.Range(0, static_cast<int>(kKeys.size()))], _random.Range(0, 2) == 0);
        } else if (whim < 85) {
            UseAFinger();
        } else if (whim < 93) {
            TapAButton();
        } else if (whim < 99) {
            Input::SendTap(Anywhere());
        } else {
            // Both calls belong to one whim, since Playtest::Frame does nothing while the app is
            // paused and the waits that follow would simulate nothing.
            Engine::Current().SetAppPaused(true);
            Engine::Current().SetAppPaused(false);
        }
    }

    void UseAFinger() {
        const int finger = _random.Range(0, kFingers);
        const bool lifts = _isDown[finger] && _random.Range(0, 3) == 0;
        // A finger that is up can only begin; one that is down lifts one time in three and moves
        // otherwise.
        const PointerPhase phase = !_isDown[finger] ? PointerPhase::Began
                                   : lifts          ? PointerPhase::Ended
                                                    : PointerPhase::Moved;
        _isDown[finger] = !lifts;
        Input::SendPointer({finger, Anywhere(), phase});
    }

    void TapAButton() {
        const auto buttons = Interface::TappableButtons();
        if (!buttons.empty()) Input::SendTap(buttons[_random.Range(0, static_cast<int>(buttons.size()))].Position);
    }

    Vector2 Anywhere() { return Engine::ScreenSize() * Vector2{_random.Value(), _random.Value()}; }

    void CheckPromises() const {
        if (GameManager::CurrentCoin() < 0) Fail("the balance is negative");
        if (CurrentPlayer() && CurrentPlayerObject()->Position().y < kDeepestFall)
            Fail("the player fell out of the world");
        for (const SceneObject* root : Scene::Roots()) CheckPlaces(*root);
    }

    void CheckPlaces(const SceneObject& object) const {
        // An inactive object is skipped with all that hangs below it.
        if (!object.IsActive()) return;
        // Turning a vector brings a broken rotation into a form that can be summed with the
        // position and the scale.
        const Vector3 facing = object.LocalRotation() * kForward;
        if (!IsFinite(object.LocalPosition() + object.LocalScale() + facing)) Fail(object.Path() + " is at no place");
        for (const SceneObject* child : object.Children()) CheckPlaces(*child);
    }

    /// Does what a puzzled player would, closing and tapping things, until the character obeys again.
    void Recover() {
        constexpr float kPatience = 0.5f;
        // Both are cleared together; a finger still marked as down would next send a move without
        // a beginning.
        Input::ReleaseAll();
        _isDown = {};
        for (float tried = 0; tried < kLongestRecovery; tried += kPatience) {
            _test.Wait(kPatience);
            if (Thumbs::CanSteer()) return;
            const bool canClose = Interface::TappableButtonFor(Key::Escape) != nullptr;
            // The key is held for the one frame below and then released, whether or not it was
            // pressed.
            if (canClose) Input::SendKey(Key::Escape, true);
            _test.Frame();
            Input::SendKey(Key::Escape, false);
            // The context button ends the tutorial that slows time.
            const auto context = Interface::TappableButtons("UIButtonMultiTask.OnClick");
            if (!context.empty()) Input::SendTap(context.front().Position);
            // A random button is the last resort, for when there is nothing to close, no context
            // button and no board in reach.
            if (!canClose && context.empty() && !Thumbs::IsBoardInReach()) TapAButton();
        }
        Fail(Format("the player cannot get back to steering; the buttons are {}",
                    Print(Interface::TappableOperations())));
    }

    [[noreturn]] void Fail(const std::string& what) const {
        const Vector3 at = CurrentPlayer() ? CurrentPlayerObject()->Position() : Vector3();
        _line.Fail(Format("at {:.1f} s, in {} at {:.1f} {:.1f} {:.1f}: {}", Time::UnheldNow(), Scene::Name(), at.x,
                          at.y, at.z, what));
    }

    Playtest& _test;
    const Line& _line;
    Random _random;
    std::array<bool, kFingers> _isDown{};
};

}  // namespace

void AddMonkeyCommand(Playtest& test) {
    test.Commands["monkey"] = [&](Line& line) { Monkey(test, line).Play(line.Number()); };
}

}  // namespace hop
