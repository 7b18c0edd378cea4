#pragma once

#include <optional>
#include <vector>

#include "engine/render/Batch.h"

namespace hop {

/// Looks again at the frame just drawn, to tell how well it shows whom the camera keeps in sight.
class SightMeter {
public:
    struct Reading {
        float Seen;  ///< The share of the subject's silhouette that the frame shows, 0..1.
        float Gap;   ///< From the camera to the top of the subject's body, in units.
    };

    SightMeter();

    /// Nothing when the camera keeps nobody in sight, as in a cut scene, or nothing of the subject is drawn.
    std::optional<Reading> Read();

private:
    /// Puts the subject's meshes into `_subject`, as the frame drew them. False when it has none that show.
    bool GatherSubject(const SceneObject& subject, Vector3 eye);
    /// Counts the pixels that show the subject, and those of its whole silhouette.
    std::pair<int, int> Count();

    Gpu::Program _program;
    std::optional<Gpu::Target> _target;
    Batch _subject;
    std::vector<MeshRenderer*> _renderers;
    std::vector<std::pair<const MeshRenderer*, const Mesh*>> _drawn;
    std::vector<Gpu::Rgba> _pixels;
};

}  // namespace hop
