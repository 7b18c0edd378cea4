/*
 * Gathers input as it arrives and shows the game a picture that holds still for a whole frame. The
 * `Send` functions write to `Next`, `NextHeld` and `NextPointersDown`. `BeginFrame`, run in the
 * engine's input phase, makes what was gathered current and replays its pointer events to update
 * the touches and the mouse. The query functions read only the current side, so something sent
 * during a frame shows up in the next one.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <utility>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/world/Engine.h"
#include "engine/world/Time.h"

namespace hop::Input {
namespace {

using KeySet = std::bitset<kKeyCount>;

/// What happened between two frames.
struct Changes {
    void Clear() {
        Down.reset();
        Up.reset();
        PressedKeys.clear();
        Pointers.clear();
        Wheel = 0;
    }

    // A key tapped between two frames is in both `Down` and `Up`, though `Held` never shows it.
    KeySet Down;
    KeySet Up;
    std::vector<Key> PressedKeys;
    std::vector<PointerEvent> Pointers;
    float Wheel = 0;
};

struct State : Referable {
    State() {
        Engine::At(Phase::Input).Add(this, [this] { BeginFrame(); });
        Engine::AppPaused().Add(this, [](bool isPaused) {
            if (isPaused) ReleaseAll();
        });
    }

    void BeginFrame() {
        // The swap hands over what was gathered, and the old frame's lists become the new `Next`,
        // cleared but keeping their memory.
        std::swap(Now, Next);
        Next.Clear();
        // Copied, not swapped, because a key stays held across frames without sending anything
        // new.
        Held = NextHeld;
        // Taken once, so that every query within the frame agrees.
        IsMuted = Time::IsHeld();
        IsMouseDown = false;
        // This must come before the events are followed, or it would wipe the flag from the
        // touches that begin now.
        for (Finger& touch : Touches) touch.HasJustBegun = false;
        for (const PointerEvent& event : Now.Pointers) Follow(event);
    }

    void Follow(const PointerEvent& event) {
        const bool begins = event.Phase == PointerPhase::Began;
        // A cancelled event is left out here and for the mouse below: `ReleaseAll` sends it with a
        // zero position, which is no real place.
        if (begins || event.Phase == PointerPhase::Ended) LastPosition = event.Position;
        if (event.PointerId == kMousePointer) {
            if (event.Phase != PointerPhase::Cancelled) MousePosition = event.Position;
            // A press stays noted even if the release follows in the same frame.
            IsMouseDown |= begins;
            return;
        }
        // A lift, a cancel or a second `Began` removes the old entry, so an id is never listed
        // twice and a new touch goes to the end.
        const auto touch = std::ranges::find(Touches, event.PointerId, &Finger::PointerId);
        if (touch != Touches.end() && event.Phase == PointerPhase::Moved) {
            touch->Position = event.Position;
        } else if (touch != Touches.end()) {
            Touches.erase(touch);
        }
        if (begins) Touches.push_back({event.PointerId, event.Position, true});
    }

    Changes Now;
    Changes Next;
    KeySet Held;
    KeySet NextHeld;
    std::vector<Finger> Touches;
    std::vector<int> NextPointersDown;
    Vector2 MousePosition;
    Vector2 LastPosition;
    bool IsMouseDown = false;
    bool IsMuted = false;
};

State& Current() {
    return PerRun<State>();
}

bool Has(const KeySet& keys, Key key) {
    return keys[static_cast<size_t>(key)];
}

float Between(Key negative, Key positive) {
    // Opposite keys held together cancel out: 1 - 1 = 0.
    return static_cast<float>(IsKeyHeld(positive) - IsKeyHeld(negative));
}

/// A mouse reports many times a frame, and whoever measures a drag wants the whole frame's way in one event.
bool JoinLastMove(std::vector<PointerEvent>& events, const PointerEvent& event) {
    if (event.Phase != PointerPhase::Moved) return false;
    // Only the pointer's latest event may take the move. Moves to 10, 14 and 20 become one move to
    // 20, but a move after a press stays separate, so the order of presses and moves is kept.
    const auto last = std::ranges::find(events.rbegin(), events.rend(), event.PointerId, &PointerEvent::PointerId);
    if (last == events.rend() || last->Phase != PointerPhase::Moved) return false;
    last->Position = event.Position;
    return true;
}

}  // namespace

bool IsKeyDown(Key key) {
    return !Current().IsMuted && Has(Current().Now.Down, key);
}

bool IsKeyHeld(Key key) {
    return !Current().IsMuted && Has(Current().Held, key);
}

bool IsKeyUp(Key key) {
    return Has(Current().Now.Up, key);
}

float Axis(std::string_view name) {
    if (name == "Horizontal") return Between(Key::A, Key::D);
    if (name == "Vertical") return Between(Key::S, Key::W);
    return 0;
}

bool IsMouseDown() {
    return !Current().IsMuted && Current().IsMouseDown;
}

Vector2 MousePosition() {
    return Current().MousePosition;
}

std::span<const Finger> Touches() {
    if (Current().IsMuted) return {};
    // The span looks into the state's own list, so it must not be kept past the next `BeginFrame`.
    return Current().Touches;
}

Vector2 LastPointerPosition() {
    return Current().LastPosition;
}

std::span<const PointerEvent> PointerEvents() {
    return Current().Now.Pointers;
}

std::span<const Key> PressedKeys() {
    return Current().Now.PressedKeys;
}

float Wheel() {
    return Current().Now.Wheel;
}

void SendKey(Key key, bool isDown) {
    State& state = Current();
    const auto index = static_cast<size_t>(key);
    // A held key repeats its key-down event. Dropping whatever changes nothing keeps that to one
    // press, and lets `ReleaseAll` try every key while only held ones report a release.
    if (key == Key::None || index >= kKeyCount || state.NextHeld[index] == isDown) return;
    state.NextHeld[index] = isDown;
    (isDown ? state.Next.Down : state.Next.Up)[index] = true;
    if (isDown) state.Next.PressedKeys.push_back(key);
}

void SendPointer(const PointerEvent& event) {
    State& state = Current();
    if (JoinLastMove(state.Next.Pointers, event)) return;
    // Erasing before adding keeps each pointer in the list at most once.
    if (event.Phase != PointerPhase::Moved) std::erase(state.NextPointersDown, event.PointerId);
    if (event.Phase == PointerPhase::Began) state.NextPointersDown.push_back(event.PointerId);
    state.Next.Pointers.push_back(event);
}

void SendTap(Vector2 position) {
    const std::vector<int>& down = Current().NextPointersDown;
    // Takes the lowest id not in use: with fingers 0 and 1 down, the tap is finger 2 and disturbs
    // neither.
    int finger = 0;
    while (std::ranges::find(down, finger) != down.end()) ++finger;
    SendPointer({finger, position, PointerPhase::Began});
    SendPointer({finger, position, PointerPhase::Ended});
}

void SendWheel(float notches) {
    Current().Next.Wheel += notches;
}

void ReleaseAll() {
    for (int key = 0; key < kKeyCount; ++key) SendKey(static_cast<Key>(key), false);
    // This has to be a reference: each cancel makes `SendPointer` erase the id from this very
    // list, which is what ends the loop.
    const std::vector<int>& pointers = Current().NextPointersDown;
    while (!pointers.empty()) SendPointer({pointers.back(), {}, PointerPhase::Cancelled});
}

}  // namespace hop::Input
