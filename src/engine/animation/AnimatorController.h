#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameter.h"
#include "engine/content/Asset.h"

namespace hop {

/// An animator's states and transitions, with every name resolved to an index. Many animators share one.
struct AnimatorController {
    /// A property of a part that some clip changes.
    struct Channel {
        std::string Part;
        Property Changes;
    };

    /// A clip, with its tracks laid out by channel. Null for a channel that it leaves alone.
    struct Motion {
        const AnimationTrack* TrackOf(size_t channel) const {
            return channel < Tracks.size() ? Tracks[channel] : nullptr;
        }

        Asset<AnimationClip> Clip;
        std::vector<const AnimationTrack*> Tracks;
    };

    struct State {
        std::string Name;
        std::vector<Motion> Motions;    ///< At least one.
        std::optional<size_t> Chooser;  ///< The float that picks among them.
        float Speed = 1;
        float Fade = 0;
        std::vector<size_t> WaysOut;  ///< The transitions that can lead from it, in their order.
    };

    /// A bool counts as 0 or 1.
    struct Condition {
        size_t Parameter = 0;
        float Threshold = 0;
        bool IsAbove = true;
    };

    struct Transition {
        std::vector<size_t> From;  ///< Empty for any state.
        size_t To = 0;
        std::optional<AnimatorParameter> Trigger;
        std::vector<Condition> Conditions;
        float Exit = 0;  ///< How many lengths of its clip the state plays at least.
        float Fade = 0;
    };

    struct Layer {
        std::vector<State> States;            ///< It starts in the first.
        std::vector<Transition> Transitions;  ///< The first that can be taken is.
        float Weight = 1;
    };

    std::vector<Layer> Layers;
    std::vector<Channel> Channels;
    std::vector<AnimatorParameter> Parameters;  ///< The bools and floats that anything depends on.
};

void ReadValue(const Value& value, AnimatorController& out);

}  // namespace hop
