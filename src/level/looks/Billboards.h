#pragma once

#include "engine/Core.h"
#include "engine/render/Camera.h"

namespace hop {

class RectTransform;

/// Turns its forward axis to the camera.
class FollowCamera : public Component {
    void OnFrame() override;
};

/// Keeps looking at the player.
class FollowTarget : public Component {
    void OnStart() override;
    void OnFrame() override;

    Ref<SceneObject> _player;
};

/// Takes the camera's orientation, so that what is written on it can be read.
class UILooAt : public Component {
    void OnAfterFrame() override;
};

/// An arrow that bobs over a place.
class UIArrowHere : public UILooAt {
    void OnStart() override;
};

/// The cross-hair on the canvas.
class UIAim : public Component {
public:
    static void Describe(Schema<UIAim>& schema);

    /// The first one that was created and is still there, or null.
    static UIAim* Instance() { return _instance; }
    /// From the main camera through the cross-hair.
    ScreenRay GetRay() const;

private:
    void OnCreate() override;

    static inline Ref<UIAim> _instance;
    Ref<RectTransform> _pointShoot;
};

}  // namespace hop
