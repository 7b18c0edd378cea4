#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/Schema.h"
#include "engine/tween/Curve.h"

namespace hop {

/// What a track changes on its part.
enum class Property { Move, Rotate, Scale, Active };

/// One property of one part over the course of a clip: keyframes, with a wave, a hop and a spin added to them.
class AnimationTrack {
public:
    AnimationTrack(std::string part, Property property, const Value& value, bool isLooping);

    /// The value that leaves a part as it was authored. A switch has none.
    static Vector3 Neutral(Property property) { return Vector3(property == Property::Scale ? 1.f : 0.f); }

    /// `time` is a fraction of the clip. A switch is on when its x is 1.
    Vector3 At(float time) const;

    std::string Part;
    Property Changes;

private:
    struct Key {
        float Time;
        Vector3 Height;
    };

    void ReadEntry(std::string_view key, const Value& value);
    Vector3 ReadHeight(const Value& value) const;
    void RepeatKeysOnBothSides();

    std::vector<Key> _keys;
    std::array<Curve, 3> _curves;
    Vector3 _wave;
    Vector3 _hop;
    Vector3 _spin;
    float _cycles = 1;
    float _phase = 0;
};

/// A call that a clip makes on its way.
struct AnimationEvent {
    /// Calls the operation on the object's components, or else on those of the nearest ancestor that has it.
    void Fire(SceneObject& object) const;

    float Time = 0;      ///< A fraction of the clip.
    std::string Callee;  ///< A component's class, or empty for any.
    std::string Operation;
};

/// A movement of named parts, relative to the pose in which they were authored.
struct AnimationClip {
    float Length = 1;  ///< In seconds.
    bool IsLooping = false;
    Vector3 Travel;  ///< The root motion of one run through, along the object's own axes.
    std::vector<AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;  ///< In order of time.
};

void ReadValue(const Value& value, AnimationClip& out);

}  // namespace hop
