/*
 * Builds the see-through quads of a view: blob shadows, particles and lines. Each kind is tested
 * against the view's frustum and added to a Batch whose state is set just before each quad, so
 * quads of the same sheet merge while they follow one another. Shadows and particles share AddLook
 * and the particle sheet, whereas lines are painted with their material's pattern.
 */
#include "engine/render/EffectQuads.h"

#include "engine/base/PerRun.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Patterns.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Sight.h"

namespace hop {
namespace {

constexpr Color kBlobColor{0.07f, 0.08f, 0.22f};
constexpr float kBlobLift = 0.02f;
/// A blob is drawn this much nearer the eye, where it looks the same but also lies on mats and rims that are not solid.
constexpr float kBlobPull = 0.18f;
/// Particles fade out over this depth before the lens, where each would cover the screen.
constexpr float kLensClearance = 1.5f;

// The looks fill a square sheet row by row: in a grid of 4, look 6 is column 2 of row 1. `right`
// and `up` reach from the centre to the middle of the sides, so they carry both size and rotation.
void AddLook(Batch& batch, ParticleLook look, Vector3 center, Vector3 right, Vector3 up, Gpu::Rgba color) {
    const Vector2 cell(static_cast<int>(look) % kLookGrid, static_cast<int>(look) / kLookGrid);
    const auto corner = [&](float x, float y) {
        return Batch::Vertex{.Position = center + right * x + up * y,
                             .Normal = kUp,
                             .Uv = (cell + Vector2(x + 1, y + 1) / 2.f) / float{kLookGrid},
                             .Ink = color};
    };
    batch.Use({Batch::kParticleSheet});
    batch.AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

void AddParticles(Batch& batch, const ParticleSystem& system, const View& view, const Frustum& frustum, float reach,
                  const Sight* sight) {
    const SceneObject* subject = sight ? sight->Subject() : nullptr;
    // Particles that belong to the subject itself are not faded for standing before it.
    if (subject && system.Object().IsWithin(*subject)) sight = nullptr;
    const Matrix4 place = system.IsLocal ? system.Object().DrawnMatrix() : Matrix4();
    // The first axis stands for all three, so particles stay round under an uneven scale.
    const float scale = Length(place[0]);
    const Vector3 right = system.IsFlat ? kRight : view.Right;
    const Vector3 up = system.IsFlat ? kForward : view.Up;

    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const Vector3 center = place * Vector4(particle.Position, 1);
        const float radius = system.SizeOf(particle) * scale / 2;
        const float depth = Dot(center - view.Position, view.Forward);
        // The depth is that of the centre, so a large particle vanishes as a whole once its centre
        // passes the reach.
        if (depth > reach || !frustum.Touches({center, radius})) continue;

        float angle = particle.Angle * kDegreesToRadians;
        if (system.Look == ParticleLook::Streak) {
            // With 0 as its fourth component the velocity is turned and scaled but not moved.
            const Vector3 course = place * Vector4(particle.Velocity, 0);
            // This angle lays the quad's up axis along the course as the eye sees it: flight
            // straight to the right gives 90 degrees, which turns up into right.
            angle = std::atan2(Dot(course, right), Dot(course, up));
        }
        const float sine = std::sin(angle) * radius;
        const float cosine = std::cos(angle) * radius;
        Color color = system.ColorOf(particle);
        // The fade is 0 up to a depth of 0.75, 0.5 at 1.5 and full from 2.25 on.
        color.A *= Clamp01(depth / kLensClearance - 0.5f) * (sight ? sight->OpacityOfPassing({center, radius}) : 1);
        AddLook(batch, system.Look, center, right * cosine - up * sine, right * sine + up * cosine,
                Batch::Premultiplied(color, system.IsAdditive));
    }
}

void AddLine(Batch& batch, const LineRenderer& line, const View& view, const Frustum& frustum) {
    const std::span<const Vector3> points = line.DrawnPositions();
    const Material& material = line.Material();
    const Vector2 shift = Batch::PatternShift(material);
    // How often the pattern repeats across the line, and in a unit along it.
    Vector2 repeats(1, 1 / material.BaseMap.Size);
    if (material.TextureScale) {
        float whole = 0;
        for (size_t i = 1; i < points.size(); ++i) whole += Distance(points[i - 1], points[i]);
        repeats = {material.TextureScale->y, material.TextureScale->x / std::max(whole, 1e-4f)};
    }

    // The left and the right vertex at a point, so far along the line.
    const auto edgesAt = [&](size_t i, float length) {
        // A tail starts with no width and no opacity at the first point and is full at the last;
        // five points give 0, 0.25, 0.5, 0.75 and 1. A single point never gets here, since the
        // loop below starts at 1.
        const float strength = line.HasTail() ? static_cast<float>(i) / static_cast<float>(points.size() - 1) : 1;
        // The course at a point runs from the one before to the one after, or along the only
        // segment at an end. Both quads that meet at a point thus get the same edge, and no gap
        // opens at a bend.
        const Vector3 course = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        // Perpendicular to the course and to the line of sight, which turns the ribbon's width to
        // the eye.
        const Vector3 aside = Normalized(Cross(course, points[i] - view.Position)) * (line.Width() * strength / 2);
        Batch::Vertex left = Batch::Painted(material, material.Color.WithAlpha(material.Color.A * strength));
        left.Normal = kUp;
        left.Glow = 255;
        left.Position = points[i] - aside;
        left.Uv = shift + Vector2(0, length * repeats.y);
        Batch::Vertex right = left;
        right.Position = points[i] + aside;
        right.Uv.x += repeats.x;
        return std::pair(left, right);
    };

    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const float step = Distance(points[i - 1], points[i]);
        // Added before the test, so that the pattern does not slide when earlier segments leave
        // the view.
        length += step;
        // A sphere around the segment's end with the segment's length as radius, and the width on
        // top, holds the whole segment.
        if (!frustum.Touches({points[i], step + line.Width()})) continue;
        const auto [fromLeft, fromRight] = edgesAt(i - 1, length - step);
        const auto [toLeft, toRight] = edgesAt(i, length);
        batch.Use({static_cast<int>(material.BaseMap.Pattern)});
        batch.AddQuad({fromLeft, toLeft, toRight, fromRight});
    }
}

}  // namespace

void AddBlobShadows(Batch& batch, const View& view) {
    const Frustum frustum(view.WorldToClip);
    for (const BlobShadow* shadow : PerRun<RenderScene>().BlobShadows) {
        const auto spot = shadow->Current();
        if (!spot || !frustum.Touches({spot->Position, spot->Radius})) continue;
        const Quaternion tilt = LookRotation(spot->Normal, kForward);
        const Vector3 onGround = spot->Position + spot->Normal * kBlobLift;
        // Pulling the blob towards the eye and shrinking it by the same ratio leaves its outline
        // on the screen unchanged. At a distance of 9 the ratio is 0.98, which brings it 0.18
        // nearer. Counting the distance as at least 1 keeps the ratio from falling below 0.82.
        const float shrink = 1 - kBlobPull / std::max(Distance(onGround, view.Position), 1.f);
        // AddLook takes half the side of the quad, not the radius of the disc drawn in it: with a
        // kDiscRadius of 0.8, a radius of 0.4 needs 0.5.
        const float half = spot->Radius * shrink / kDiscRadius;
        AddLook(batch, ParticleLook::Disc, Lerp(view.Position, onGround, shrink), tilt * kRight * half,
                tilt * kUp * half, Batch::Premultiplied(kBlobColor.WithAlpha(spot->Opacity), false));
    }
}

void AddEffects(Batch& batch, const View& view, float depth, const Sight* sight) {
    const Frustum frustum(view.WorldToClip);
    const auto isInView = [&](Vector4 sphere) {
        // The near side of the sphere counts, so a system that reaches only partly into the depth
        // is in view.
        return Dot(Vector3(sphere) - view.Position, view.Forward) - sphere.w <= depth && frustum.Touches(sphere);
    };
    RenderScene& scene = PerRun<RenderScene>();
    // Lines are tested against the frustum alone; `depth` limits only the particles.
    for (const LineRenderer* line : scene.Lines) AddLine(batch, *line, view, frustum);
    for (ParticleSystem* system : scene.ParticleSystems) {
        // This goes by where the system can reach and not by its present particles, so an empty
        // one is marked as well.
        if (std::ranges::any_of(system->Reach(), isInView)) system->MarkSeen(scene.Drawings);
        if (!system->Particles().empty()) AddParticles(batch, *system, view, frustum, depth, sight);
    }
}

}  // namespace hop
