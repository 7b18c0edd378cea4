#pragma once

#include <vector>

#include "engine/Core.h"

namespace hop {

class Animator;
class ChasingDetect;
class MeshRenderer;
class PlaySound;

/// The watcher: it rests with its back turned, turns round to look, and catches a player whom it then sees.
class BossDetect : public Component {
public:
    static void Describe(Schema<BossDetect>& schema);

protected:
    /// The catch.
    virtual Routine Attack();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void Rest();
    void Look();
    void TurnAbout(Action done);
    void EndLook();
    void EndScene();
    void OfferWayOn();
    bool SeesPlayer() const;
    void Animate(std::string_view trigger);

    Ref<SceneObject> _chasingObj;  ///< Shown while it looks.
    std::vector<Ref<ChasingDetect>> _deadTrigger;
    Ref<SceneObject> _camera;
    Ref<MeshRenderer> _warningMesh;
    Ref<PlaySound> _playsoundDetect;
    float _timeDetect = 0;
    float _timeIdle = 0;
    float _timeRotate = 0;
    Ref<Animator> _anim;
    float _timeDetectTarget = 0;  ///< Look time left.
    float _timeDelayIdle = 0;     ///< Rest time left.
    bool _isDetect = false;
    bool _isAttack = false;
    bool _isPause = false;  ///< It is turning.
    Vector3 _originDirection;
};

}  // namespace hop
