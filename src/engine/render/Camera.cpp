/*
 * Turns an object's pose into a View and converts between pixels and world points with it. An
 * enabled camera attaches itself to its picture, or else joins the run's list of screen cameras,
 * whose last entry is the main one. CameraRig writes the shake and the field of view, and each
 * conversion builds a new View from them.
 */
#include "engine/render/Camera.h"

#include "engine/base/PerRun.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderScene.h"
#include "engine/world/Engine.h"

namespace hop {

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::_fieldOfView);
    schema.Field("far", &Camera::_far);
    schema.Field("picture", &Camera::_picture);
}

// The camera enabled last wins, and when it is disabled the one before it takes over again.
Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = PerRun<RenderScene>().ScreenCameras;
    return cameras.empty() ? nullptr : cameras.back();
}

View Camera::CurrentView() const {
    // Multiplied on the right, the shake turns about the camera's own axes and leaves the object's
    // pose untouched.
    const Viewpoint viewpoint{Object().DrawnMatrix()[3], Object().Rotation() * _shake, _fieldOfView};
    return {viewpoint, _picture ? _picture->Size() : Engine::ScreenSize(), _far};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const View view = CurrentView();
    const Vector3 seen = Inverse(view.Rotation) * (point - view.Position);
    return {view.Size / 2.f + Vector2(seen) * Ratio(view.PixelsPerUnit, seen.z), seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const View view = CurrentView();
    // Sideways distance per unit of depth: with a width of 800 and 500 pixels per unit, pixel 500
    // has a slope of 0.2, which at depth 10 is 2 units to the right.
    const Vector2 slope = (Vector2(point) - view.Size / 2.f) / view.PixelsPerUnit;
    return view.Position + view.Rotation * (Vector3(slope, 1) * point.z);
}

ScreenRay Camera::ScreenPointToRay(Vector2 point) const {
    // At depth 0 every pixel falls on the eye itself.
    const Vector3 origin = ScreenToWorldPoint({point, 0});
    return {origin, Normalized(ScreenToWorldPoint({point, _far}) - origin)};
}

void Camera::OnEnable() {
    if (_picture) {
        _picture->_camera = this;
    } else {
        PerRun<RenderScene>().ScreenCameras.push_back(this);
    }
}

void Camera::OnDisable() {
    std::erase(PerRun<RenderScene>().ScreenCameras, this);
}

}  // namespace hop
