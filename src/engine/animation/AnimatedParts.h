#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace hop {

/// The objects behind a controller's channels on one model, with the pose in which they were found.
class AnimatedParts {
public:
    AnimatedParts(const AnimatorController& controller, SceneObject& root);

    /// A value for each channel that leaves it at rest, to be changed and then applied.
    std::span<Vector3> RestPose();
    /// Writes only what has changed since the last time.
    void Apply();

private:
    struct Part {
        Ref<SceneObject> Object;
        Property Changes;
        Vector3 Neutral;
        Vector3 Written;
        Vector3 Rest;  ///< Its position or its scale.
        Quaternion RestRotation;
    };

    std::vector<Part> _parts;
    std::vector<Vector3> _pose;
};

}  // namespace hop
