#pragma once

#include <optional>

#include "engine/render/Batch.h"

namespace hop {

/// How far the sun's light reaches, for the part of the world just ahead of the camera.
class ShadowMap {
public:
    ShadowMap();

    /// Leaves its own target bound.
    void Cast(const View& view, Vector3 towardsSun);
    /// It can serve the frame so many frames after this one, seen from about here: it was cast in one of the three
    /// frames before that one.
    bool IsRecentFor(const View& view, int framesAhead = 0) const;

    void Bind(int unit) const { _depths.Bind(unit); }
    /// Takes the part that it covers to -1..1.
    const Matrix4& WorldToClip() const { return _worldToClip; }

private:
    Gpu::Program _program;
    Gpu::Texture _depths;
    Gpu::Target _target;
    Batch _casters;
    Matrix4 _worldToClip;
    Vector3 _ahead;
    std::optional<int64_t> _castInFrame;
};

}  // namespace hop
