#include "engine/render/ShadowMap.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/base/PerRun.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Shaders.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

constexpr int kShadowTexels = 1024;
/// Shadows fall within this distance of a point ahead of the camera.
constexpr float kShadowRadius = 30;
constexpr float kShadowLead = 19;
constexpr float kShadowDepth = 70;
constexpr float kSmallestCaster = 0.25f;
/// Casters are as coarse as if they were seen at this magnification.
constexpr float kCasterPixelsPerUnit = 11;
/// A view that moves farther in a few frames has been cut to.
constexpr float kLongestStride = 2;
/// How many frames after it was cast the map still serves. Shadows lag their casters by so many frames, which nobody
/// sees, and a software driver fills the map a third as often.
constexpr int64_t kFramesServed = 3;

Vector3 AheadOf(const View& view) {
    return view.Position + view.Forward * kShadowLead;
}

}  // namespace

ShadowMap::ShadowMap()
    : _program(Shaders::kDepthVertex, Shaders::kDepthFragment),
      _depths(kShadowTexels, kShadowTexels, Gpu::Texture::Format::Depth),
      _target(_depths) {}

bool ShadowMap::IsRecentFor(const View& view, int framesAhead) const {
    if (!_castInFrame) return false;
    const int64_t age = Time::FrameCount() + framesAhead - *_castInFrame;
    return age >= 1 && age <= kFramesServed && Distance(_ahead, AheadOf(view)) < kLongestStride;
}

void ShadowMap::Cast(const View& view, Vector3 towardsSun) {
    _castInFrame = Time::FrameCount();
    _ahead = AheadOf(view);

    // The map moves by whole texels, so that the edges of shadows do not crawl.
    constexpr float kTexel = 2 * kShadowRadius / kShadowTexels;
    const Quaternion sunward = LookRotation(-towardsSun);
    const Vector3 center = sunward * (glm::floor(Inverse(sunward) * _ahead / kTexel) * kTexel);
    _worldToClip =
        glm::orthoLH_NO(-kShadowRadius, kShadowRadius, -kShadowRadius, kShadowRadius, -kShadowDepth, kShadowDepth) *
        glm::lookAtLH(center, center - towardsSun, sunward * kUp);

    // Only faces turned away from the sun cast, so a lit face never shadows itself.
    const Vector3 behind = center - towardsSun * 1e5f;
    _casters.Clear();
    _casters.Use({});
    PerRun<RenderScene>().ForEachMeshIn(Frustum(_worldToClip), [&](const MeshRenderer& renderer, Vector4 bounds) {
        if (!renderer.CastsShadow() || bounds.w < kSmallestCaster || renderer.Material().IsSeeThrough()) return;
        const Form& form = renderer.Form();
        const int detail = DetailFor(form, kCasterPixelsPerUnit * 2 * bounds.w / Length(form.Size));
        _casters.AddBare(renderer, SharedMesh(form.Shape, detail), renderer.Object().DrawnMatrix(), behind);
    });

    _target.Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glClear(GL_DEPTH_BUFFER_BIT);
    _program.Use();
    _program.Set("worldToClip", _worldToClip);
    _casters.Upload();
    _casters.Draw(_casters.Runs().front());
}

}  // namespace hop
