#pragma once

#include "engine/Core.h"
#include "game/SceneIngameName.h"
#include "level/TargetZone.h"
#include "level/switches/InteractSwitch.h"

// The ways in which a level ends.

namespace hop {

/// A volume that takes the player to another level, behind the closed iris.
class TriggerLoadScene : public TargetZone {
public:
    static void Describe(Schema<TriggerLoadScene>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    SceneIngameName _sceneName = SceneIngameName::Ingame;
    bool _isLoad = false;
};

/// Opens the end screen, when it is first entered or whenever it is switched on.
class EndGame : public InteractSwitch {
public:
    static void Describe(Schema<EndGame>& schema);

    void ActiveSwitch() override;
    /// Only opens the end screen: restarting is up to its button.
    void RestartPlay();

private:
    void OnTriggerEnter(Collider& other) override;

    LayerMask _targetMask;
    bool _isLoad = false;
};

/// Takes the player aboard and lifts off; the end screen follows.
class Rocket : public TargetZone {
public:
    static void Describe(Schema<Rocket>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;
    void EndFlight();

    Ref<SceneObject> _rocketParticle;
    Ref<SceneObject> _camera;
    float _speedMin = 0;  ///< Units a second, at lift-off.
    float _speedMax = 0;
    float _speed = 0;
    float _time = 0;
    bool _isMove = false;
};

/// What the animation of a cut scene can call.
class PlayerCutSceneAnim : public Component {
public:
    static void Describe(Schema<PlayerCutSceneAnim>& schema);

    /// Goes on to the next level.
    void Play();
    void HiddenScene();
    void LockSceneUI();
    void OpenSceneUI();

private:
    SceneIngameName _nextIngameName = SceneIngameName::Ingame;
};

}  // namespace hop
