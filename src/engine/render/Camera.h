#pragma once

#include "engine/content/Asset.h"
#include "engine/render/View.h"

namespace hop {

class Picture;

struct ScreenRay {
    Vector3 Origin;
    Vector3 Direction;
};

/// Shows the world from its object: on the screen, where the virtual cameras steer it, or else in a picture.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The live camera that draws on the screen, or null.
    static Camera* Main();

    /// Pixels from the bottom left, and in z the depth, which is negative behind the camera.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    /// The reverse: z is the depth.
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    ScreenRay ScreenPointToRay(Vector2 point) const;

    /// What it draws, shake included.
    View CurrentView() const;

private:
    friend class CameraRig;

    void OnEnable() override;
    void OnDisable() override;

    float _fieldOfView = kUsualFieldOfView;
    float _far = 700;
    Asset<Picture> _picture;
    Quaternion _shake;
};

}  // namespace hop
