#pragma once

#include "engine/content/Schema.h"
#include "engine/render/View.h"

namespace hop {

class Sight;

/// A shot that the main camera can take. The live one of highest priority shows, and of equals the latest enabled.
/// This plain kind looks from its own object.
class VirtualCamera : public Component {
public:
    static void Describe(Schema<VirtualCamera>& schema);

    int Priority = 10;
    float BlendTime = 0.6f;   ///< Seconds that the main camera takes to get here; 0 cuts.
    Ref<SceneObject> Follow;  ///< What the following kinds circle.
    Ref<SceneObject> LookAt;  ///< What the plain kind turns towards.

protected:
    friend class CameraRig;

    void OnEnable() override;
    void OnDisable() override;

    /// Called once a frame while it shows.
    virtual Viewpoint Aim();
    /// Tells whom it keeps in sight while it shows: by default nobody.
    virtual void KeepInSight(Sight& sight) const;

    float _fieldOfView = kUsualFieldOfView;
};

/// Stays behind `Follow`, turned as that is turned. Where a wall stands behind, or between it and its subject, it rises
/// over that and looks down, and only pulls in when rising does not help, never into its subject's head; it looks past
/// posts and crates, and keeps its subject in sight.
class ChaseCamera : public VirtualCamera {
public:
    static void Describe(Schema<ChaseCamera>& schema);

protected:
    void OnEnable() override;
    Viewpoint Aim() override;
    void KeepInSight(Sight& sight) const override;
    virtual Quaternion Heading() const { return Follow->Rotation(); }

private:
    /// False when the target has just come, or has jumped, so that the camera cuts to it.
    bool Track(Vector3 target);
    /// The pitch, in degrees, to add to the heading's for room to see.
    float WantedLift(Quaternion heading) const;
    bool SeesSubjectFrom(Vector3 eye) const;
    /// The look from the eye, pitched down where the subject's body has dropped below what it frames, as when it falls
    /// or the boom is short and the subject below the pivot.
    Quaternion Framed(Vector3 eye, Quaternion look) const;
    float FreeDistance(Vector3 direction) const;

    float _distance = 7;
    Vector3 _offset;                        ///< From `Follow` to the point in the middle of the screen.
    Vector3 _damping{0.04f, 0.16f, 0.04f};  ///< Seconds by which it trails along each axis.
    LayerMask _obstacles;
    Ref<SceneObject> _subject;    ///< Whom it keeps in sight, standing on this object's origin,
    float _subjectHeight = 1.5f;  ///< and this tall.

    bool _isTracking = false;
    Vector3 _lastTarget;
    Vector3 _pivot;
    float _reach = 0;
    float _lift = 0;
    bool _isHemmedIn = false;  ///< What stands behind leaves the boom too little room.
};

/// Circles `Follow` by two axis values of its own.
class FreeLookCamera : public ChaseCamera {
public:
    static void Describe(Schema<FreeLookCamera>& schema);

    /// The heading, in degrees.
    float XAxis() const { return _xAxis; }
    void SetXAxis(float value) { _xAxis = value; }
    /// From its lowest orbit (0) to its highest (1).
    float YAxis() const { return _yAxis; }
    void SetYAxis(float value) { _yAxis = Clamp01(value); }

private:
    Quaternion Heading() const override;

    float _xAxis = 0;
    float _yAxis = 0.5f;
    Vector2 _pitchRange{-10, 60};
};

/// Shakes the view of the virtual camera on its object.
class CameraNoise : public Component {
public:
    static void Describe(Schema<CameraNoise>& schema);

    Quaternion Shake() const;

    float AmplitudeGain = 0;
    float FrequencyGain = 1;
};

}  // namespace hop
