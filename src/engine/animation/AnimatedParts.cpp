/*
 * Ties a controller's channels to the objects of one model and writes blended poses to them. The
 * caller takes RestPose, changes the values in place and then calls Apply. Channels, _parts and
 * _pose share one index, so a channel whose object is missing keeps its slot and is skipped.
 */
#include "engine/animation/AnimatedParts.h"

namespace hop {
namespace {

SceneObject* FindPart(SceneObject& root, std::string_view path) {
    if (path == ".") return &root;
    // For "Arm/Hand", Arm is looked for below the root and Hand then from Arm.
    SceneObject* first = root.FindBelow(CutAt(path, '/'));
    return first && !path.empty() ? first->Find(path) : first;
}

}  // namespace

AnimatedParts::AnimatedParts(const AnimatorController& controller, SceneObject& root)
    : _pose(controller.Channels.size()) {
    for (const auto& [name, property] : controller.Channels) {
        Part& part = _parts.emplace_back(Part{FindPart(root, name), property, AnimationTrack::Neutral(property)});
        if (!part.Object) continue;
        // A switch rests at the state in which it was found: 1 if the part was active itself, else
        // 0.
        if (property == Property::Active && part.Object->IsActiveSelf()) part.Neutral = Vector3(1);
        part.Written = part.Neutral;
        part.Rest = property == Property::Scale ? part.Object->LocalScale() : part.Object->LocalPosition();
        part.RestRotation = part.Object->LocalRotation();
    }
}

std::span<Vector3> AnimatedParts::RestPose() {
    std::ranges::transform(_parts, _pose.begin(), &Part::Neutral);
    return _pose;
}

void AnimatedParts::Apply() {
    for (size_t i = 0; i < _parts.size(); ++i) {
        Part& part = _parts[i];
        SceneObject* object = part.Object;
        // An unchanged channel is not written again, so what other code sets on the part stays
        // until the channel moves.
        if (!object || _pose[i] == part.Written) continue;
        part.Written = _pose[i];
        switch (part.Changes) {
            case Property::Move: object->SetLocalPosition(part.Rest + _pose[i]); break;
            case Property::Rotate: object->SetLocalRotation(part.RestRotation * Euler(_pose[i])); break;
            // Scale multiplies and the others add or turn: a rest scale of 2 with a pose of 1.5
            // gives 3.
            case Property::Scale: object->SetLocalScale(part.Rest * _pose[i]); break;
            case Property::Active: object->SetActive(_pose[i].x > 0.5f); break;
        }
    }
}

}  // namespace hop
