#pragma once

#include "engine/Core.h"

namespace hop {

class CameraNoise;
class VirtualCamera;
struct EventCameraShake;

/// Shakes the virtual camera on its object for what happens near that camera's target.
class CameraShake : public Component {
public:
    /// Replaces a running shake.
    void ShakeCamera(float intensity, float duration);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnShake(const EventCameraShake& event);

    Ref<VirtualCamera> virtualCamera;
    Ref<CameraNoise> noise;
    float shakeTimer = 0;
    Ref<SceneObject> _target;
};

}  // namespace hop
