#pragma once

#include "engine/Core.h"
#include "toolkit/Singleton.h"
#include "toolkit/pools/PoolerObject.h"

// The small parts of a level's interface.

namespace hop {

class HealthBar;
class Image;
class Text;
struct EventActiveTutorialInteractButton;

/// A booster's button, with a gauge of the time that is left.
class ReloadButton : public Component {
public:
    static void Describe(Schema<ReloadButton>& schema);

    void SetTimeReload(float process);

    Ref<Image> Fill;

private:
    void OnStart() override { SetTimeReload(0); }
};

/// Slows the game down and points at the context button, until that is pressed.
class UITutorialInteract : public Component {
public:
    static void Describe(Schema<UITutorialInteract>& schema);

    void ResetTimeScale();

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnTutorial(const EventActiveTutorialInteractButton& event);

    Ref<SceneObject> _objTutorial;
    bool _isSlowing = false;
};

/// Shows the frame rate.
class UIFPS : public Component {
public:
    static void Describe(Schema<UIFPS>& schema);

private:
    void OnFrame() override;

    Ref<Text> fpsText;
    float deltaTime = 0;  ///< Smoothed.
    float fpsUpdateInterval = 0.2f;
    float timeSinceLastUpdate = 0;
};

/// Lends out the big health bars of bosses.
class UIHealthController : public Singleton<UIHealthController> {
public:
    static void Describe(Schema<UIHealthController>& schema);

    /// One that is switched off, or else a new one. Null in a scene that has no such bars.
    HealthBar* GetHealthBar();

private:
    PoolerObject<HealthBar> _poolerHealth;
};

/// A button with one look for on and another for off.
class UIButtonActive : public Component {
public:
    static void Describe(Schema<UIButtonActive>& schema);

    void Init(bool isActive) { SetActive(isActive); }
    void SetActive(bool isActive);

private:
    Ref<SceneObject> _objOn;
    Ref<SceneObject> _objOff;
};

/// Marks a damage text.
class UITextDMG : public Component {};

}  // namespace hop
