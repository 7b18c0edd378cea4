#pragma once

#include "engine/Core.h"
#include "toolkit/ButtonAction.h"

// What the game's parts tell each other over the event bus. `E::e()` is the last value raised.

namespace hop {

class EggShop;
struct CharacterDataAsset;
struct PiecesAsset;

/// A boss fight zone is switched on or off.
struct EventActiveBoss : Event<EventActiveBoss> {
    bool IsActive = false;
    static void Trigger(bool isActive) { Raise({.IsActive = isActive}); }
};

/// Shows the tutorial of the interact button.
struct EventActiveTutorialInteractButton : Event<EventActiveTutorialInteractButton> {
    static void Trigger() { Raise({}); }
};

/// The double-coin booster started or ran out.
struct EventBoosterDoubleCoin : Event<EventBoosterDoubleCoin> {
    bool IsActive = false;
    static void Trigger(bool isActive) { Raise({.IsActive = isActive}); }
};

/// A hit or a blast shakes the camera, if its target is within `Distance` of `Position`.
struct EventCameraShake : Event<EventCameraShake> {
    float Intensity = 0;
    float Duration = 0;  ///< Seconds.
    float Distance = 0;
    Vector3 Position;
    static void Trigger(Vector3 position, float distance, float intensity, float duration) {
        Raise({.Intensity = intensity, .Duration = duration, .Distance = distance, .Position = position});
    }
};

/// The context button now performs this action.
struct EventChangeBtnMultiTask : Event<EventChangeBtnMultiTask> {
    ButtonType Type = ButtonType::Jump;
    static void Trigger(ButtonType type) { Raise({.Type = type}); }
};

/// The set of equipped pets changed.
struct EventChangePet : Event<EventChangePet> {
    static void Trigger() { Raise({}); }
};

/// Asks to wear this character.
struct EventChangeSkin : Event<EventChangeSkin> {
    int IDSkin = 0;
    static void Trigger(int id) { Raise({.IDSkin = id}); }
};

/// Something died that is worth this much experience.
struct EventDead : Event<EventDead> {
    int Exp = 0;
    static void Trigger(int exp) { Raise({.Exp = exp}); }
};

/// Where the player stands on the way to the next level.
struct EventLevelProgress : Event<EventLevelProgress> {
    int Exp = 0;  ///< Inside the current level.
    int Level = 0;
    int MaxLevel = 0;
    int ExpRequireNextLevel = 0;
    static void Trigger(int level, int maxLevel, int exp, int expRequireNextLevel) {
        Raise({.Exp = exp, .Level = level, .MaxLevel = maxLevel, .ExpRequireNextLevel = expRequireNextLevel});
    }
};

/// The player reached this level.
struct EventLevelUp : Event<EventLevelUp> {
    int Level = 0;
    static EventLevelUp& Instance() { return e(); }
    static void Trigger(int level) { Raise({.Level = level}); }
};

/// Points the tutorial's guide line at the target; without one, hides it.
struct EventLineTutorial : Event<EventLineTutorial> {
    Ref<SceneObject> Target;
    static void Trigger(SceneObject* target) { Raise({.Target = target}); }
};

/// Opens the egg popup for this shop. The popup calls back when it is done.
struct EventOpenEgg : Event<EventOpenEgg> {
    Ref<hop::EggShop> EggShop;
    Action CallBack;
    static void Trigger(Ref<hop::EggShop> eggShop, Action callBack) {
        Raise({.EggShop = eggShop, .CallBack = std::move(callBack)});
    }
};

/// Pauses or resumes the behaviour-tree enemies.
struct EventPauseEnemies : Event<EventPauseEnemies> {
    bool IsPause = false;
    static void Trigger(bool isPause) { Raise({.IsPause = isPause}); }
};

/// The player picked up this piece.
struct EventReceivePieces : Event<EventReceivePieces> {
    const hop::PiecesAsset* PiecesAsset = nullptr;
    static void Trigger(const hop::PiecesAsset* pieces) { Raise({.PiecesAsset = pieces}); }
};

/// Shows the character that a level-up granted. The popup calls back when it closes.
struct EventRewardLevelUp : Event<EventRewardLevelUp> {
    const CharacterDataAsset* CharDataAsset = nullptr;
    Action CallBack;
    static void Trigger(const CharacterDataAsset* charDataAsset, Action callBack) {
        Raise({.CharDataAsset = charDataAsset, .CallBack = std::move(callBack)});
    }
};

/// Shows or hides the double-experience mark on the level bar.
struct EventShowIconDoubleExp : Event<EventShowIconDoubleExp> {
    bool Show = false;
    static void Trigger(bool show) { Raise({.Show = show}); }
};

}  // namespace hop
