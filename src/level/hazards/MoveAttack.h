#pragma once

#include "engine/Core.h"

namespace hop {

class DetectTarget;

/// A trap that rushes from one point to another when its zone sees a target, and then goes back.
class MoveAttack : public Component {
public:
    static void Describe(Schema<MoveAttack>& schema);

private:
    void OnEnable() override;
    void OnFrame() override;
    void Rush(Vector3 home, Vector3 goal);
    void GoBack(Vector3 home, Vector3 goal);

    Ref<DetectTarget> _detectTarget;
    Ref<SceneObject> _pointA;
    Ref<SceneObject> _pointB;
    float _durationMove = 2;
    float _delayTime = 2;  ///< Its rest at the far point.
    bool _isAttack = false;
};

}  // namespace hop
